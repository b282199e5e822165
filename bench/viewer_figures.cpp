/*
 * Measures how a form viewer loads forms, passes a click on to its script handler, and holds on to
 * memory over many loads. MeasureViewer uses a single viewer for all of it, and each measurement
 * loads the forms it needs. Loading is compared with bare windows, with a smaller form and with a
 * HandLoader; a click is compared with the script engine running the same handler directly. Growth
 * has no baseline and is the difference between two readings taken around a thousand loads.
 */
#include "bench/hand_loader.h"
#include "bench/host.h"
#include "bench/measure.h"
#include "forms/foundation/owned_ptr.h"
#include "forms/foundation/script_control.h"
#include "platform/com/dispatch.h"

#include "qv_forms.h"

#include <psapi.h>

#include <span>
#include <utility>

namespace qv::bench
{
namespace
{

std::wstring CaptionOf(IDispatch* item)
{
    Variant text;
    RequireOk(GetProperty(item, DISPID_TEXT, text));
    // Copied into a string of its own, because the text goes with the variant when this returns.
    return std::wstring(TextOf(text.As(VT_BSTR).bstrVal));
}

// Both functions refer to the viewer, and the first also to the form, so these must outlive the
// Work. The check unloads the form off the clock but just once per batch, which is why loading is
// measured with one call to a batch.
Work Loading(IFormViewer2& viewer, const TemporaryForm& form, int count)
{
    return {[&] { RequireOk(viewer.LoadFromFile(form.Path())); },
            [&viewer, count] {
                const auto items = ItemsOf<IFormViewerItemCollection>(viewer);
                // The count is compared first, so that an empty collection fails the check before
                // its last item is asked for. Visible means shown together with its parents; an
                // item below the form's edge counts too.
                Expect(std::cmp_equal(items.size(), count) && IsWindowVisible(WindowOf(items.back().Get())),
                       "every item is shown");
                // TemporaryForm saves the names as captions and counts from 0, so the last of 200
                // items must read "Item199".
                Expect(CaptionOf(items.back().Get()) == L"Item" + std::to_wstring(count - 1), "the items are loaded");
                RequireOk(viewer.Unload());
            }};
}

void MeasureLoading(Table& table, IFormViewer2& viewer)
{
    constexpr int count = 200;
    const TemporaryForm form(count);
    const TemporaryForm largeForm(4 * count);

    // As a form is, the parent is hidden while it is filled.
    const WindowRef viewerWindow = WindowOf(&viewer);
    WindowRef parent;
    const auto createWindows = [&] {
        parent = CreateBareWindow({.parent = viewerWindow, .rect = RectAt({}, FormSize), .style = WS_CHILD});
        for (int index = 0; index < count; ++index)
        {
            const RECT inner = RectAt({}, SizeOf(ItemRect(index)));
            const WindowRef outer = CreateBareWindow({.parent = parent, .rect = ItemRect(index)});
            // Three windows for an item, one inside the other, which makes 600 for 200 items
            // besides the parent. Destroying the parent takes them all along.
            CreateBareWindow({.parent = CreateBareWindow({.parent = outer, .rect = inner}), .rect = inner});
        }
        parent.Show(true);
    };
    table.Compare("Load 200 buttons", 3, {9, 1}, Loading(viewer, form, count),
                  {createWindows, [&] { DestroyWindow(parent); }});
    // Four times the items may take five times as long. Time that grows with the count gives about
    // 4, while time that grows with its square would give 16 and miss the limit.
    table.Compare("Load 800 buttons, against our 200", 5, {7, 1}, Loading(viewer, largeForm, 4 * count),
                  Loading(viewer, form, count));

    // Within this of what the same controls take, brought up by hand, the viewer's own work is small.
    constexpr double byHandLimit = 1.15;
    const auto againstHand = [&](const char* figure, Effort effort, const TemporaryForm& file, int items) {
        // Reading the file and making the first engine happen here, ahead of the clock. Its form
        // sits in the viewer's window, like the viewer's own, so both are shown under the same
        // parent.
        HandLoader byHand(file.Path(), viewerWindow);
        table.Compare(figure, byHandLimit, effort, Loading(viewer, file, items),
                      {[&] { byHand.Load(); },
                       [&] {
                           byHand.Check();
                           byHand.Unload();
                       }});
    };
    againstHand("Load 200 buttons, against them by hand", {15, 1}, form, count);
    const TemporaryForm hugeForm(8 * count);
    againstHand("Load 1,600 buttons, against them by hand", {9, 1}, hugeForm, 8 * count);
}

// The handler comes last, where it takes longest to find.
std::vector<std::wstring> ScriptWithHandler(size_t lines, const wchar_t* body)
{
    const std::wstring handler[] = {L"Sub Item0_Click()", body, L"End Sub"};
    // The lines asked for include the handler, so there must be at least 3. For 100, the filler
    // gets 97.
    std::vector<std::wstring> script = FillerScript(lines - std::size(handler));
    script.insert(script.end(), std::begin(handler), std::end(handler));
    return script;
}

ComPtr<IDispatch> LoadButton(IFormViewer2& viewer, const std::vector<std::wstring>& script)
{
    // The file is deleted after this statement, while the viewer keeps the form that it has
    // loaded. A form from an earlier call is replaced without being unloaded first.
    RequireOk(viewer.LoadFromFile(TemporaryForm(1, script).Path()));
    return ItemsOf<IFormViewerItemCollection>(viewer).at(0);
}

// A real click makes a button send this notice to its parent; here it goes straight to the
// control's window. Being sent and not posted, it returns only when the handler has run, and the
// check of the caption right after it relies on that.
void RaiseClick(WindowRef button)
{
    button.Send(WM_COMMAND, MAKEWPARAM(0, BN_CLICKED));
}

// Sets the whole way from the message to the handler against the engine's Run alone. Both run the
// same empty handler at the end of an equally long script, so the ratio shows what finding and
// calling it through the viewer costs.
void MeasureEvent(Table& table, const char* figure, int limit, IFormViewer2& viewer, size_t lines)
{
    // An empty handler leaves no trace, so the way to it is first tried with one that does.
    const ComPtr<IDispatch> witness = LoadButton(viewer, ScriptWithHandler(lines, L"Item0.Text = \"clicked\""));
    RaiseClick(WindowOf(witness.Get()));
    Expect(CaptionOf(witness.Get()) == L"clicked", "a click runs its handler");
    const std::vector<std::wstring> script = ScriptWithHandler(lines, L"");
    // The pointer to the control is released at once, but the window stays as long as the viewer
    // has the form loaded.
    const WindowRef button = WindowOf(LoadButton(viewer, script).Get());

    // The bare engine has the same script to look through, but not the viewer's constants.
    const ComPtr<IScriptControl> engine = CreateScriptControl();
    RequireOk(engine->AddCode(ScriptText(script).Get()));
    const Bstr name(L"Item0_Click");
    const OwnedSafeArray none(SafeArrayCreateVector(VT_VARIANT, 0, 0));
    const auto run = [&] {
        // Run takes the address of an array pointer. It gets that of a local copy, so that the
        // owner keeps its own pointer.
        SAFEARRAY* arguments = none.get();
        Variant result;
        RequireOk(engine->Run(name.Get(), &arguments, &result));
    };
    table.Compare(figure, limit, {21, 200}, {[&] { RaiseClick(button); }}, {run});
}

// What the process has to itself, whoever allocated it and however.
double PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    Require(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters));
    // If the field were left at zero, both readings would be equal and any growth would pass as
    // none.
    Expect(counters.PagefileUsage != 0, "the system reports the memory in use");
    return static_cast<double>(counters.PagefileUsage);
}

// A leak can hide from the figure above in room that the heap has left from larger work.
double HeapBytes()
{
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(std::size(heaps), heaps);
    // For more heaps than fit, the function returns their full number and not the number stored,
    // so a larger count means that the list cannot be used.
    Require(count <= std::size(heaps));
    double bytes = 0;
    for (const HANDLE heap : std::span(heaps, count))
    {
        // Locked so that no other thread changes the heap during the walk. The loop allocates
        // nothing itself, which would alter what it is counting.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    Expect(bytes != 0, "the heaps can be walked");
    return bytes;
}

void MeasureGrowth(Table& table, IFormViewer2& viewer)
{
    const std::vector<std::wstring> kinds{L"Button",  L"CheckBox", L"RadioButton", L"ComboBox",      L"ListBox",
                                          L"TextBox", L"Label",    L"Picture",     L"HorzScrollBar", L"VertScrollBar"};
    const TemporaryForm form(static_cast<int>(kinds.size()),
                             {L"Sub Form_Load()", L"Item0.Text = \"loaded\"", L"End Sub"}, kinds);
    // A full round: load, let posted messages arrive, see that Form_Load has changed the caption
    // of Item0, unload, and let messages arrive again. The items fetched for the check are
    // released at the end of that statement, so no reference from here keeps a control alive past
    // the unload.
    const auto loadAndUnload = [&](int times) {
        for (; times > 0; --times)
        {
            RequireOk(viewer.LoadFromFile(form.Path()));
            PumpMessages();
            Expect(CaptionOf(ItemsOf<IFormViewerItemCollection>(viewer).at(0).Get()) == L"loaded", "the script runs");
            RequireOk(viewer.Unload());
            PumpMessages();
        }
    };
    // Libraries, caches and heaps reach their usual size in these rounds, so that the first
    // reading does not count them as growth later.
    loadAndUnload(20);
    const double heapBefore = HeapBytes();
    const double privateBefore = PrivateBytes();
    loadAndUnload(1000);
    // One megabyte over 1,000 rounds allows about 1,049 bytes a round. A leak of 2 KB each time
    // adds up to 1.95 MB and misses the limit.
    table.Growth("1,000 loads and unloads, heap", 1, HeapBytes() - heapBefore);
    table.Growth("1,000 loads and unloads, process", 1, PrivateBytes() - privateBefore);
}

} // namespace

void MeasureViewer(Table& table)
{
    const Frame frame(CLSID_FormViewer);
    const auto viewer = frame.Control<IFormViewer2>();
    MeasureLoading(table, *viewer);
    MeasureEvent(table, "Event to handler, 100 lines", 15, *viewer, 100);
    // The limit is a ratio to the engine's own call, and it is wider here because the handler now
    // stands behind 4,997 lines of filler.
    MeasureEvent(table, "Event to handler, 5,000 lines", 200, *viewer, 5000);
    MeasureGrowth(table, *viewer);
}

} // namespace qv::bench
