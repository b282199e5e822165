/*
 * Times the form editor's undo snapshots, its repaints and the script's text against the same work
 * done with plain platform calls. MeasureEditor hosts a form editor and a script editor in frames
 * of their own, joins them through the form's script, and passes the one table on to three
 * measurements in turn. The form editor is shared, so each measurement that needs a form loads or
 * makes its own first. Work is handed to the table as a timed step with a check that runs off the
 * clock, and a failed check ends the run by an exception.
 */
#include "bench/host.h"
#include "bench/measure.h"
#include "platform/com/stream.h"
#include "platform/window/canvas.h"

#include "qv_forms.h"

namespace qv::bench
{
namespace
{

constexpr int Rounds = 21;

// What a snapshot cannot do without: each control saves itself, and the bytes go to a file in one write.
class BareSnapshots
{
public:
    // Without a name the storage is a temporary file, and STGM_DELETEONRELEASE removes it when
    // m_file lets go. The controls are asked for their persistence interface here, so that Take
    // spends its time on saving alone.
    explicit BareSnapshots(const std::vector<ComPtr<IDispatch>>& items)
    {
        constexpr DWORD mode = STGM_DELETEONRELEASE | STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
        RequireOk(StgCreateDocfile(nullptr, mode, 0, m_file.Put()));
        for (const auto& item : items)
            m_controls.push_back(RequireInterface<IPersistStreamInit>(item));
    }

    void Take()
    {
        // Gathering the states in memory first turns many small writes by the controls into a
        // single copy to the file.
        const ComPtr<IStream> memory = MemoryStream();
        for (const auto& control : m_controls)
            RequireOk(control->Save(memory.Get(), TRUE));
        constexpr DWORD mode = STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_WRITE;
        ComPtr<IStream> level;
        // A stream per snapshot, named by the running count "0", "1", "2", so earlier snapshots
        // stay in the file as they would in an undo history.
        RequireOk(m_file->CreateStream(std::to_wstring(m_count++).c_str(), mode, 0, 0, level.Put()));
        RequireOk(CopyWhole(memory.Get(), level.Get()));
    }

private:
    ComPtr<IStorage> m_file;
    std::vector<ComPtr<IPersistStreamInit>> m_controls;
    int m_count = 0;
};

// Setting a tag is the least that a change can be, so its time is that of its snapshot.
void MeasureSnapshot(Table& table, IFormEditor2& editor)
{
    constexpr int count = 200;
    // The temporary form lives until the end of this statement: its file is there while the editor
    // loads it and gone afterwards.
    RequireOk(editor.LoadFromFile(TemporaryForm(count).Path()));
    auto items = ItemsOf<IFormEditorItemCollection>(editor);
    int changes = 0;
    // Counting up gives a new tag on each call, so no call sets the value that is already there.
    const auto change = [&] { RequireOk(editor.SetItemTag(items[0].Get(), Bstr(std::to_wstring(++changes)).Get())); };
    BareSnapshots bare(items);
    table.Compare("Undo snapshot, 200 items", 3, {Rounds, 2}, {change}, {[&] { bare.Take(); }});

    // Compare calls the change once to warm up and then 21 times 2, so the last tag is "43" and
    // one undo has to bring back "42".
    RequireOk(editor.Undo());
    // Asked for again, because the check is of what the form holds after the undo, and the
    // pointers from before it need not be those items.
    items = ItemsOf<IFormEditorItemCollection>(editor);
    Expect(items.size() == count, "Undo brings back every item");
    Bstr tag;
    RequireOk(editor.GetItemTag(items[0].Get(), tag.Put()));
    Expect(tag.Text() == std::to_wstring(changes - 1), "Undo brings back the tag before the last");
}

// A window of the size of the form that paints itself with one fill. It clips nothing away, and so can
// take turns with the form on the same pixels.
class PlainWindow final : public WindowObject
{
public:
    static constexpr COLORREF Color = RGB(255, 0, 0);

    explicit PlainWindow(HWND parent)
    {
        // The window is created visible and may be asked to paint at once. The brush is ready by
        // then, as member initializers run before this body.
        Require(Create({.parent = parent, .rect = Area, .style = WS_CHILD | WS_VISIBLE}));
    }

    void Fill(HDC dc) const { FillRect(dc, &Area, m_brush.get()); }

private:
    static constexpr RECT Area{0, 0, FormSize.cx, FormSize.cy};

    Reply OnMessage(const Message& message) override
    {
        if (message.id != WM_PAINT)
            return Unhandled;
        // The PaintScope temporary lasts until the end of the statement, so the fill takes place
        // before the painting is ended.
        Fill(PaintScope(Window()));
        return 0;
    }

    const Brush m_brush = SolidBrush(Color);
};

// RDW_UPDATENOW has the window paint before the call returns, which puts the painting itself on
// the clock and not just the request for it.
void Repaint(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Wipes the pixel, so that the next batch has to draw it again.
void ExpectPainted(HWND window, POINT point, COLORREF color)
{
    const ClientCanvas canvas(window);
    Expect(GetPixel(canvas, point.x, point.y) == color, "the window is painted to its far corner");
    // Black is none of the colours asked for here, neither the baseline's red nor the form's two,
    // so a batch that draws nothing fails its check.
    SetPixelV(canvas, point.x, point.y, RGB(0, 0, 0));
}

// Compares repaints of the form, with a wide and with the densest grid, to a window of the same
// size that is filled once. The form and the plain window share a parent, and the pixel checks
// read back what is really on the screen.
void MeasureRepaints(Table& table, IFormEditor2& editor)
{
    constexpr Effort effort{Rounds, 20};
    RequireOk(editor.NewEx(FormSize.cx, FormSize.cy, Colors.back, Colors.fore));
    const WindowRef form = FindWindowExA(WindowOf(&editor), nullptr, nullptr, "EditableForm");

    const PlainWindow plain(GetParent(form));
    // The last pixel of the area, (999, 799): a repaint that stops short of the corner does not
    // pass.
    const auto filled = [&] { ExpectPainted(plain.Window(), {FormSize.cx - 1, FormSize.cy - 1}, PlainWindow::Color); };
    const Work plainRepaint{[&] { Repaint(plain.Window()); }, filled};

    for (const LONG step : {8, 1})
    {
        RequireOk(editor.put_GridWidth(step));
        RequireOk(editor.put_GridHeight(step));
        const auto dotted = [&] {
            // With a step of 8 the last dot is at (992, 792), and both numbers are multiples of 8.
            // With a step of 1 it is the corner pixel (999, 799) itself.
            ExpectPainted(form, {FormSize.cx - step, FormSize.cy - step}, Colors.fore);
            // At a step of 8 the corner lies between dots and must show the background. At a step
            // of 1 it is a dot, already checked and wiped above.
            if (step > 1)
                ExpectPainted(form, {FormSize.cx - 1, FormSize.cy - 1}, Colors.back);
        };
        const std::string figure = "Repaint 1000 x 800, grid " + std::to_string(step);
        table.Compare(figure.c_str(), 5, effort, {[&] { Repaint(form); }, dotted}, plainRepaint);
    }

    // Shows how much of any repaint is the system's work around the drawing.
    const ClientCanvas canvas(plain.Window());
    // Without a limit the row only informs and cannot be missed. Here the plain window stands as
    // "ours", and the baseline fills through a canvas that stays open, with no paint message at
    // all.
    table.Compare("Repaint of the baseline, against its fill", std::nullopt, effort, plainRepaint,
                  {[&] { plain.Fill(canvas); }, filled});
}

// Both script figures are held against reading the text out of the edit window. The filler goes in
// first and the handler for Last_Click is added to it, so the search has a long script to get
// through.
void MeasureScript(Table& table, IScript2& script, WindowRef edit)
{
    const Bstr source(L"Last");
    const Bstr event(L"Click");
    const Bstr filler = ScriptText(FillerScript(5000));
    RequireOk(script.put_Text(filler.Get()));
    RequireOk(script.AddEventHandler(source.Get(), event.Get(), nullptr));

    // Measured after the handler was added, so that the buffer has room for the whole text and its
    // closing null.
    std::string buffer(GetWindowTextLengthA(edit) + 1, '\0');
    size_t read = 0;
    const Work readWindow{[&] { read = GetWindowTextA(edit, buffer.data(), static_cast<int>(buffer.size())); },
                          [&] { Expect(read > filler.Text().size(), "the window gives its whole text"); }};

    Bstr text;
    const Work getText{[&] { RequireOk(script.get_Text(text.Put())); },
                       [&] { Expect(text.Text().starts_with(filler.Text()), "Text gives the whole script"); }};
    table.Compare("Text, 5,000 lines", 20, {Rounds, 10}, getText, readWindow);

    VARIANT_BOOL handled = VARIANT_FALSE;
    // The exchange sets the answer back to false, so a batch cannot pass on what an earlier one
    // found.
    const Work find{[&] { RequireOk(script.IsEventHandled(source.Get(), event.Get(), &handled)); },
                    [&] { Expect(std::exchange(handled, VARIANT_FALSE), "the last handler is found"); }};
    table.Compare("IsEventHandled, 5,000 lines", 20, {Rounds, 10}, find, readWindow);
}

} // namespace

void MeasureEditor(Table& table)
{
    // Declared before the form editor's frame and so destroyed after it: the script editor
    // outlives the form editor that it was given to.
    const Frame scriptFrame(CLSID_SimpleScriptEditor);
    const auto scriptEditor = scriptFrame.Control<IUnknown>();
    const Frame frame(CLSID_FormEditor);
    const auto editor = frame.Control<IFormEditor2>();
    ComPtr<IScript2> script;
    RequireOk(editor->get_Script(script.Put()));
    RequireOk(script->put_Editor(scriptEditor.Get()));

    MeasureSnapshot(table, *editor);
    MeasureRepaints(table, *editor);
    // Both frames cover the same area of the screen, and this one was opened last. Hiding it
    // uncovers the script editor.
    frame.Window().Show(false);
    MeasureScript(table, *script, GetWindow(WindowOf(scriptEditor.Get()), GW_CHILD));
}

} // namespace qv::bench
