/*
 * Prepares the form that the system tests work on, and carries form streams between the controls
 * and files. FullForm has AddItem create real controls, set one property on each and keep the
 * bytes they save, so its data is what the controls themselves write. Host links the editor to its
 * script editor, and its methods pass streams through files in its temporary folder.
 */
#include "tests/system/host.h"

#include "tests/support/pictures.h"
#include "tests/support/spies.h"

namespace qv::test
{
namespace
{

// The kinds that a picture object reads but cannot make: eight pixels square, red fading to blue.
constexpr char RunLengthFile[] = "424D 60000000 00000000 3E000000 28000000 08000000 08000000 0100 0800 01000000"
                                 "22000000 00000000 00000000 02000000 00000000 FF000000 0000FF00"
                                 "08000000 08000000 08000000 08000000 08010000 08010000 08010000 08010000 0001";
// The damage tests overwrite the run-length, GIF and JPEG files at fixed distances from their
// start, so replacing one of these means finding its places anew.
constexpr char GifFile[] = "47494638396108000800F00000C800363600C821F90400000000002C000000000800080000020D848FA919D6"
                           "D08284B2DA8B6F01003B";
constexpr char PngFile[] = "89504E470D0A1A0A0000000D49484452000000080000000808020000004B6D29DC000000214944415408D763"
                           "FCCF801DB0DC6650C12E710797C46D06555AEB606460C0EE600083230818893265CF0000000049454E44AE42"
                           "6082";
constexpr char JpegFile[] =
    "FFD8FFE000104A46494600010100000100010000FFDB0043001B12141714111B1716171E1C1B2028422B28252528513A3D3042605565"
    "645F555D5B6A7899816A7190735B5D85B586909EA3ABADAB6780BCC9BAA6C799A8ABA4FFDB0043011C1E1E2823284E2B2B4EA46E5D6E"
    "A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4A4FFC00011"
    "080008000803012200021101031101FFC4001500010100000000000000000000000000000005FFC40016100101010000000000000000"
    "0000000000001361FFC4001501010100000000000000000000000000000305FFC4001711000301000000000000000000000000000003"
    "1451FFDA000C03010002110311003F00936D015A3560D5374FFFD9";

// Gives it the next free cell of the form.
void AddItem(FormDescription& form, const std::wstring& name, const std::wstring& kind, const wchar_t* property,
             const Variant& value)
{
    const CLSID classId = ClassIdOf((L"QvControlPack.Qv" + kind).c_str());
    // This control serves only to produce its saved bytes, and is released on return.
    const auto control = CreateObject<IDispatch>(classId);
    RequireOk(PutProperty(control.Get(), IdOf(control.Get(), property), value));

    const auto cell = static_cast<LONG>(form.items.size());
    // Five cells to a row: item 7 is in column 2 of row 1, at (168, 64). Four rows end at 224 and
    // five columns at 400, so up to twenty items fit the form of 416 by 240.
    const RECT rect = RectAt({8 + cell % 5 * 80, 8 + cell / 5 * 56}, {72, 48});
    form.items.push_back({name, classId, rect, L"Tag", SavedBytes(control.Get())});
}

} // namespace

Host::Host()
{
    // The members are already constructed here, so both the editor and the script editor's control
    // exist.
    ComPtr<IScript2> script;
    RequireOk(editor->get_Script(script.Put()));
    RequireOk(script->put_Editor(scriptSite.Control<IUnknown>().Get()));
}

std::string Host::Saved() const
{
    // Another name than in FileWith, so that saving leaves the file given to a test alone. Each
    // call replaces the previous save.
    const std::wstring path = folder / L"saved.qvf";
    RequireOk(editor->SaveToFile(Bstr(path).Get()));
    return ReadFormFile(path);
}

Bstr Host::FileWith(std::string_view bytes) const
{
    const std::wstring path = folder / L"given.qvf";
    WriteFormFile(path, bytes);
    return Bstr(path);
}

// The editor learns from a timer that there is something to paste, so that is waited for.
void Host::CopyAll() const
{
    RequireOk(editor->SelectAll());
    RequireOk(editor->Copy());
    EventSpy events(editor.Get());
    Require(PumpUntil([&] {
        int canPaste = 0;
        // RefreshState has to raise its event before it returns, since back() needs an entry in
        // the log.
        RequireOk(editor->RefreshState());
        // Only the third number is stored, and skipped ones do not count, so a match returns 1.
        // "StateChanged(0, 0, -1" ends the wait; a last entry of another kind leads to another
        // round.
        return std::sscanf(events.Take().back().c_str(), "StateChanged(%*d, %*d, %d", &canPaste) == 1 && canPaste != 0;
    }));
}

FormDescription FullForm()
{
    FormDescription form{.properties = {L"Form", 416, 240, 0xC0FFC0, 0x000080},
                         .script = {L"Sub Form_Load()", L"    ListBox.AddItem Label.Text",
                                    L"    ComboBox.AddItem TextBox.Text", L"End Sub", L"Sub Button_Click()",
                                    L"    Label.Text = \"Clicked\"", L"End Sub"}};
    // The controls are named after their kinds, and the script above calls them by these names.
    for (const wchar_t* const kind : {L"Button", L"CheckBox", L"RadioButton", L"Label", L"TextBox"})
        AddItem(form, kind, kind, L"Text", L"Some text");
    for (const wchar_t* const kind : {L"ComboBox", L"ListBox"})
        AddItem(form, kind, kind, L"Sorted", true);
    for (const wchar_t* const kind : {L"HorzScrollBar", L"VertScrollBar"})
        AddItem(form, kind, kind, L"Value", 40);

    // Pictures follow the nine other controls. The damage tests take the first ten items as one of
    // each control, so the first picture stands for the picture control, and they find others by
    // the names given here.
    const std::pair<const wchar_t*, ComPtr<IPictureDisp>> pictures[] = {
        {L"Monochrome", BitmapPicture(1, {8, 8})},
        {L"TrueColor", BitmapPicture(32, {4, 4})},
        {L"RunLength", PictureInFile(Hex(RunLengthFile))},
        {L"Icon", IconPicture(IconKind::Masked)},
        {L"Metafile", MetafilePicture()},
        {L"Enhanced", EnhancedMetafilePicture()},
        {L"Gif", PictureInFile(Hex(GifFile))},
        {L"Png", PictureInFile(Hex(PngFile))},
        {L"Jpeg", PictureInFile(Hex(JpegFile))},
    };
    for (const auto& [name, picture] : pictures)
        AddItem(form, name, L"Picture", L"Picture", picture.Get());
    return form;
}

} // namespace qv::test
