/*
 * Runs the system's font and file dialogs from the buttons of property rows and checks what the
 * page writes afterwards. Answer is the core: it clicks the row's button, waits for the dialog,
 * fills it in and waits until it has gone, and Load builds on it for picture files. The files are
 * made byte by byte in a temporary folder, so the sizes shown in the row are known beforehand.
 */
#include "platform/window/canvas.h"
#include "tests/proppage/page_fixture.h"
#include "tests/support/automation.h"
#include "tests/support/system.h"

#include <dlgs.h>

namespace qv::test
{
namespace
{

class SystemDialogs : public PageFixture
{
protected:
    // Clicks the row's button, fills in the dialog that comes, and ends it with that button.
    Steps Answer(
        DISPID id, const char* caption, int button, std::function<void(HWND)> fillIn = [](HWND) {})
    {
        Steps steps = ClickButton(id);
        steps.emplace_back([=] {
            const WindowRef dialog = FindTopLevel(caption);
            // A step that returns false is tried again, so this one waits until the dialog is up.
            if (!dialog)
                return false;
            fillIn(dialog);
            Click(GetDlgItem(dialog, button), {5, 5});
            return true;
        });
        steps.emplace_back([=] { return !FindTopLevel(caption); });
        return steps;
    }

    Steps Load(const std::wstring& name)
    {
        return Answer(PictureId, "Open", IDOK, [=, this](HWND dialog) {
            // The field for the file name is the combo box cmb13 in some forms of the dialog and
            // the edit field edt1 in others.
            const WindowRef field = GetDlgItem(dialog, cmb13) ? GetDlgItem(dialog, cmb13) : GetDlgItem(dialog, edt1);
            field.SetText(folder / name);
        });
    }

    Steps ExpectPicture(const char* text)
    {
        return Do([=, this] {
            EXPECT_EQ(sample->TakeWrites(), Log{"DISPATCH by reference"}) << text;
            EXPECT_TRUE(ValueReads(PictureId, text)) << text;
        });
    }

    // The file dialog makes the folder the current one, which could then not be removed.
    void TearDown() override { SetCurrentDirectoryW(BinaryPath(L"").c_str()); }

    // Destroyed with the fixture, which comes after TearDown has left the folder.
    const TempFolder folder;
};

template <class Structure>
std::string BytesOf(const Structure& structure)
{
    return {reinterpret_cast<const char*>(&structure), sizeof structure};
}

std::string ImageHeader(LONG width, LONG height)
{
    return BytesOf(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0});
}

std::string BitmapFile()
{
    // The headers take 14 + 40 = 54 bytes. A row of 24 pixels takes 72 bytes, a multiple of four,
    // so the pixels need no padding.
    constexpr DWORD headers = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    constexpr DWORD pixels = 24 * 10 * 3;
    return BytesOf(BITMAPFILEHEADER{0x4D42, headers + pixels, 0, 0, headers}) + ImageHeader(24, 10) +
           std::string(pixels, '\x80');
}

std::string IconFile()
{
    // An icon's header counts the height twice, for the colours and the mask below them. A mask
    // row has 16 bits, padded to four bytes.
    const std::string image = ImageHeader(16, 2 * 16) + std::string(16 * 16 * 3 + 16 * 4, '\0');
    // Eleven words make 22 bytes, which is also the offset of the image given near the end. Size
    // and offset are double words, written low word first.
    const WORD directory[] = {0, 1, 1, MAKEWORD(16, 16), 0, 1, 24, static_cast<WORD>(image.size()), 0, 22, 0};
    return BytesOf(directory) + image;
}

TEST_F(SystemDialogs, TheFontDialogStartsAtTheFontAndWritesANewOne)
{
    const Variant before = sample->values[FontId];
    Put(before.pdispVal, L"Size", 12);
    Put(before.pdispVal, L"Bold", true);
    InFrame({Answer(FontId, "Font", IDCANCEL), ExpectWrites({}),
             Answer(FontId, "Font", IDOK,
                    [](HWND dialog) {
                        const WindowRef sizes = GetDlgItem(dialog, cmb3);
                        EXPECT_EQ(sizes.Text(), L"12");
                        sizes.Send(CB_SELECTSTRING, -1, "18");
                        // Selecting by message does not notify the dialog, so the test sends the
                        // notification itself.
                        WindowRef(dialog).Send(WM_COMMAND, MAKEWPARAM(cmb3, CBN_SELCHANGE), HWND{sizes});
                    }),
             ExpectWrites({"DISPATCH by reference"}),
             Do([&] { EXPECT_TRUE(ValueReads(FontId, "Liberation Sans - 18pt")); })});
    EXPECT_EQ(GetNumber(sample->values[FontId].pdispVal, L"Weight"), FW_BOLD);
    // A different pointer shows that the page wrote a new font object and did not change the old
    // one.
    EXPECT_NE(sample->values[FontId].pdispVal, before.pdispVal);
}

TEST_F(SystemDialogs, TheFileDialogLoadsAPictureByItsExtension)
{
    WriteFile(folder / L"a.BMP", BitmapFile());
    WriteFile(folder / L"a.ico", IconFile());
    // The frame is in hundredths of a millimetre: 2540 by 1270 is 1 by 0.5 inches, or 96 by 48
    // pixels at 96 dots per inch. Deleting the handle leaves the file on disk.
    const RECT frame{0, 0, 2540, 1270};
    DeleteEnhMetaFile(CloseEnhMetaFile(CreateEnhMetaFileW(nullptr, (folder / L"a.emf").c_str(), &frame, nullptr)));
    InFrame({Load(L"a.BMP"), ExpectPicture("<Bitmap> - 24x10"), Load(L"a.ico"), ExpectPicture("<Icon> - 16x16"),
             Load(L"a.emf"), ExpectPicture("<Enhanced Metafile> - 96x48")});
}

TEST_F(SystemDialogs, TheFileDialogWritesNothingWithoutAPicture)
{
    // A sound bitmap under an extension that is not accepted; the next file has the right
    // extension and no bitmap in it.
    WriteFile(folder / L"a.gif", BitmapFile());
    WriteFile(folder / L"damaged.bmp", "no bitmap");
    InFrame({Load(L"a.gif"), Load(L"damaged.bmp"), Answer(PictureId, "Open", IDCANCEL), ExpectWrites({})});
}

TEST_F(SystemDialogs, DeleteAndBackspaceEmptyAPictureAndNothingElse)
{
    const auto press = [](BYTE key) { return Do([=] { PressKeys({key}); }); };
    // Picture follows Font in the sorted list, so one press of the down key gets there. Emptying a
    // picture that is already empty writes again.
    InFrame({Select(FontId), press(VK_DELETE), press(VK_DOWN), ExpectWrites({}), //
             press(VK_DELETE), ExpectPicture("<None>"), press(VK_BACK), ExpectPicture("<None>")});
}

} // namespace
} // namespace qv::test
