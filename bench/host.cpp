/*
 * Supplies the windows, controls, scripts and form files that the measurements work on. A Frame
 * opens a bare top-level window and hosts one control in it. A TemporaryForm creates real
 * controls, lets them save themselves into a stream in memory and copies the finished stream to a
 * temporary file. Scripts and item places are computed from counts alone, so a run has the same
 * input as the one before.
 */
#include "bench/host.h"

#include "forms/foundation/form_file.h"
#include "forms/foundation/form_stream.h"
#include "platform/com/dispatch.h"
#include "platform/window/lines.h"

namespace qv::bench
{
namespace
{

Bstr NewTemporaryPath()
{
    wchar_t folder[MAX_PATH];
    wchar_t path[MAX_PATH];
    // With 0 for the number, GetTempFileNameW picks a free name and creates an empty file under
    // it, which keeps the name taken until the form is written.
    Require(GetTempPathW(MAX_PATH, folder) && GetTempFileNameW(folder, L"qvf", 0, path));
    return Bstr(path);
}

void WriteItem(IStream* stream, int index, const std::wstring& kind)
{
    CFormItemRecord record{L"Item" + std::to_wstring(index), L"", ItemRect(index)};
    // The kind completes the ProgID: "Button" gives "QvControlPack.QvButton". A kind that is not
    // registered throws here.
    RequireOk(CLSIDFromProgID((L"QvControlPack.Qv" + kind).c_str(), &record.classId));
    ComPtr<IDispatch> control;
    RequireOk(CoCreateInstance(record.classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.PutVoid()));
    // Refused by the kinds that have no text.
    PutProperty(control.Get(), DISPID_TEXT, record.name);
    WriteItemEntry(stream, record, control.Get());
}

} // namespace

// Returns once the queue is empty and never waits for a message. Keystrokes are not translated, so
// no WM_CHAR comes of them.
void PumpMessages()
{
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&message);
}

WindowRef CreateBareWindow(const WindowOptions& options)
{
    static constexpr char className[] = "Bare";
    // The class is registered on the first call only. The result is not looked at: without the
    // class the window cannot be created, and the Require below throws.
    [[maybe_unused]] static const bool registered = [] {
        WNDCLASSA description{};
        description.lpfnWndProc = DefWindowProcA;
        description.lpszClassName = className;
        return Module::RegisterWindowClass(description);
    }();
    const WindowRef window = CreatePlainWindow(className, options);
    Require(window);
    return window;
}

Frame::Frame(REFCLSID controlClass)
{
    constexpr RECT area{0, 0, FormSize.cx + 100, FormSize.cy + 100};
    m_window = CreateBareWindow({.rect = area, .style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN});
    Require(m_host.Create({.parent = m_window, .rect = area}));
    m_host.CreateControl(controlClass, nullptr, Colors, ItemMode::Run);
}

// The handle still belongs to the control. A control without IOleWindow, or one that has no window
// to give, makes this throw.
WindowRef WindowOf(IUnknown* control)
{
    HWND window = nullptr;
    RequireOk(RequireInterface<IOleWindow>(control)->GetWindow(&window));
    return window;
}

// Gives exactly the number of lines asked for: whole handlers of 5 lines, then blank lines where
// another does not fit. For 97 lines that is 19 handlers and 2 blanks. Names come from the line
// where a handler starts, Button0, Button5, Button10, so no two are alike.
std::vector<std::wstring> FillerScript(size_t lines)
{
    std::vector<std::wstring> script;
    while (script.size() < lines)
    {
        const std::wstring name = L"Button" + std::to_wstring(script.size());
        const std::wstring handler[] = {L"Sub " + name + L"_Click()",
                                        L"    ' Count the order and show the current sum to the customer",
                                        L"    Total.Text = \"Sum: \" & (Quantity.Value * Price.Value)",
                                        L"    If Quantity.Value > 10 Then " + name + L".Enabled = False", L"End Sub"};
        if (lines - script.size() >= std::size(handler))
            script.insert(script.end(), std::begin(handler), std::end(handler));
        else
            script.emplace_back();
    }
    return script;
}

Bstr ScriptText(const std::vector<std::wstring>& lines)
{
    // The views point into the caller's strings, which outlive the call.
    return JoinLines(std::vector<std::wstring_view>(lines.begin(), lines.end()));
}

// There are 1000 / 50 = 20 columns, so item 21 is in row 1, column 1, at (50, 20). Item 800 starts
// row 40 at y = 800, below the form's edge: larger forms have items that exist but are out of
// sight.
RECT ItemRect(int index)
{
    constexpr SIZE size{50, 20};
    constexpr int columns = FormSize.cx / size.cx;
    return RectAt({index % columns * size.cx, index / columns * size.cy}, size);
}

// The parts must be written in the order in which HandLoader reads them, with the script and the
// trailer after the items. The kinds must not be empty, because the index is taken modulo their
// number.
TemporaryForm::TemporaryForm(int items, const std::vector<std::wstring>& script, const std::vector<std::wstring>& kinds)
    : m_path(NewTemporaryPath())
{
    const ComPtr<IStream> stream = MemoryStream();
    CFormStreamHeader().Write(stream.Get());
    CFormPropertiesRecord{L"Form", FormSize.cx, FormSize.cy, Colors.back, Colors.fore}.Write(stream.Get());
    CFormItemsHeader{items, RectAt({}, FormSize)}.Write(stream.Get());
    for (int index = 0; index < items; ++index)
        WriteItem(stream.Get(), index, kinds[index % kinds.size()]);
    WriteScriptSection(stream.Get(), script);
    CFormStreamTrailer().Write(stream.Get());
    // The opened file is a temporary that is gone after this statement, so others can open the
    // path once the constructor is done.
    RequireOk(CopyWhole(stream.Get(), FormFile::Create(Path()).stream.Get()));
}

} // namespace qv::bench
