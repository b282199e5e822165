/*
 * Tests the editor as a control: its properties, how they persist, its drawing and scrolling, and
 * its behaviour in different containers. One table of properties, with initial and changed values,
 * serves both the test of notifications and the test of persistence. Other tests take the window
 * away and bring it back, or use an editor that never had one, to show what depends on the window
 * and what outlives it. The last one hosts the editor in another container and checks that both
 * libraries can be unloaded afterwards.
 */
#include "platform/window/canvas.h"
#include "tests/forms/editor/editor_fixture.h"
#include "tests/support/property_bag.h"

namespace qv::test
{
namespace
{

using EditorControl = EditorFixture;

constexpr RECT Item{16, 16, 180, 90};

// The order matters: the persistence test expects a property bag to receive the names in just this
// sequence. The changed values for the form lie within its limits of 50 and 2500.
const struct
{
    const wchar_t* name;
    LONG initial;
    LONG changed;
    // The form's own properties report that anything may have changed.
    DISPID reported;
} PropertyCases[] = {
    {L"BorderVisible", VARIANT_TRUE, VARIANT_FALSE, DISPID_BORDERVISIBLE},
    {L"BackColor", LONG(0x80000005), 0x101010, DISPID_BACKCOLOR},
    {L"FormWidth", 250, 2500, DISPID_UNKNOWN},
    {L"FormHeight", 200, 50, DISPID_UNKNOWN},
    {L"FormBackColor", LONG(0x8000000F), 0x202020, DISPID_UNKNOWN},
    {L"FormForeColor", LONG(0x80000012), 0x303030, DISPID_UNKNOWN},
    {L"GridWidth", 8, 1, 1004},
    {L"GridHeight", 8, 100000, 1005},
    {L"GridVisible", VARIANT_TRUE, VARIANT_FALSE, 1006},
    {L"DragFrameBackColor", LONG(0x8000000E), 0x404040, 1007},
    {L"DragFrameForeColor", LONG(0x8000000D), 0x505050, 1008},
    {L"TabNumberBackColor", LONG(0x8000000D), 0x606060, 1009},
    {L"TabNumberForeColor", LONG(0x8000000E), 0x707070, 1010},
};

TEST_F(EditorControl, PropertiesReportTheirChangesAndOnlyTheFormsCanBeUndone)
{
    PropertySpy properties(editor.Get());
    for (const auto& [name, initial, changed, reported] : PropertyCases)
    {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(GetNumber(editor.Get(), name), initial);
        EXPECT_EQ(Put(editor.Get(), name, changed), S_OK);
        EXPECT_EQ(GetNumber(editor.Get(), name), changed);
        EXPECT_EQ(properties.Take(), Log{"changed " + std::to_string(reported)});
        // Only the form's properties are part of the document, so only they mark it as edited and
        // report a new state. The others notify the container alone.
        EXPECT_EQ(events.Take(), reported == DISPID_UNKNOWN ? Log{StateChanged(Edited, 0, 0)} : Log{});

        editor->New();
        // New resets what belongs to the form and leaves the editor's own settings. The changed
        // values of those therefore pile up over the loop, and the two checks after it rely on
        // that.
        EXPECT_EQ(GetNumber(editor.Get(), name), reported == DISPID_UNKNOWN ? initial : changed);
        properties.Take();
        events.Take();
    }
    EXPECT_FALSE(EditorWindow().ExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(PixelAt(EditorWindow(), {400, 300}), 0x101010U);
}

TEST_F(EditorControl, PersistedPropertiesShapeTheWindowAndWhatNewMakes)
{
    const auto original = CreateObject<IFormEditor>(CLSID_FormEditor);
    // The extent comes first in the bag, ahead of the properties in the table.
    Names names{L"_cx", L"_cy"};
    for (const auto& property : PropertyCases)
    {
        EXPECT_EQ(Put(original.Get(), property.name, property.changed), S_OK);
        names.push_back(property.name);
    }
    EXPECT_EQ(Query<IPersistStreamInit>(original)->IsDirty(), S_OK);
    const auto bag = MakeObject<PropertyBag>();
    Query<IPersistPropertyBag>(original)->Save(bag.Get(), TRUE, TRUE);
    EXPECT_EQ(bag->Names(), names);

    const Container loaded(top.Window(), CLSID_FormEditor, {0, 410, 300, 590}, ItemMode::Run,
                           StreamOf(SavedBytes(original.Get())).Get());
    const auto copy = loaded.Control<IFormEditor>();
    // Loading the settings is no step that can be undone.
    EXPECT_EQ(copy->Undo(), E_FAIL);
    // The exact comparison also shows that the client edge is gone, because BorderVisible was
    // saved as false.
    EXPECT_EQ(loaded.ControlWindow().ExStyle(), DWORD{WS_EX_CONTROLPARENT});
    EXPECT_EQ(FindDescendant(loaded.ControlWindow(), "EditableForm").ClientRect(), (RECT{0, 0, 2500, 50}));

    // New needs a script editor, and this container has none of its own, so the one of the fixture
    // is lent to it.
    Query<IScript>(Get(copy.Get(), L"Script").pdispVal)->put_Editor(scriptContainer.Control<IUnknown>().Get());
    // The form made here differs from the saved settings in size and colors. New must bring the
    // saved values back, not repeat these.
    copy->NewEx(60, 60, 0, 0);
    EXPECT_EQ(copy->New(), S_OK);
    for (const auto& property : PropertyCases)
        EXPECT_EQ(GetNumber(copy.Get(), property.name), property.changed) << property.name;
}

TEST_F(EditorControl, RefusesValuesOutOfRangeAndAFormTooSmallForItsItems)
{
    Load({.items = {{L"A", CLSID_Fixture, Item}}});
    editor->SelectAll();
    // The item ends at (180, 90), so 179 and 89 are refused although they are above the general
    // minimum of 50. The grid has to be at least 1 each way.
    for (const auto& [name, value] : {std::pair{L"FormWidth", 2501},
                                      {L"FormWidth", 179},
                                      {L"FormHeight", 2501},
                                      {L"FormHeight", 89},
                                      {L"GridWidth", 0},
                                      {L"GridHeight", -1}})
        EXPECT_EQ(Put(editor.Get(), name, value), E_INVALIDARG) << name;
    EXPECT_EQ(editor->get_FormWidth(nullptr), E_POINTER);
    // None of the refused values has marked the form as edited or touched the selection.
    EXPECT_EQ(State(), StateChanged(Idle, 1, 1));

    EXPECT_EQ(editor->put_FormWidth(180), S_OK);
    // The frame lies around the form when no item is selected, so an accepted width also ends the
    // selection made above.
    EXPECT_EQ(FramedRects(), (Rects{{0, 0, 180, 200}}));
}

TEST_F(EditorControl, TheFormsColorsReachItsItems)
{
    const auto control = Insert(Item);
    editor->put_FormBackColor(0x112233);
    editor->put_FormForeColor(0x445566);
    EXPECT_EQ(Call(control.Get(), L"Ambient", {DISPID_AMBIENT_BACKCOLOR}).lVal, 0x112233);
    EXPECT_EQ(Call(control.Get(), L"Ambient", {DISPID_AMBIENT_FORECOLOR}).lVal, 0x445566);
}

TEST_F(EditorControl, TheGridHasADotAtEachMultipleOfItsSteps)
{
    constexpr COLORREF back = 0xEEEEEE;
    constexpr COLORREF dot = 0x0000FF;
    editor->NewEx(100, 100, back, dot);
    const WindowRef form = FormWindow();
    // Counts differing pixels in the upper left 22 by 18 of the form, so that a faulty pattern
    // gives one failure with a number and not hundreds.
    const auto wrongPixels = [&](SIZE grid, bool visible) {
        int wrong = 0;
        for (LONG y = 0; y < 18; ++y)
        {
            for (LONG x = 0; x < 22; ++x)
                wrong += PixelAt(form, {x, y}) != (visible && x % grid.cx == 0 && y % grid.cy == 0 ? dot : back);
        }
        return wrong;
    };
    // A step of LONG_MAX leaves dots only at coordinate 0 of that axis. Adding such a step to a
    // position above 0 would overflow a LONG.
    for (const SIZE grid : {SIZE{8, 8}, {1, 1}, {3, 5}, {LONG_MAX, 2}, {2, LONG_MAX}})
    {
        editor->put_GridWidth(grid.cx);
        editor->put_GridHeight(grid.cy);
        PumpMessages();
        // Repainting a part must continue the pattern.
        const RECT part{4, 7, 20, 17};
        InvalidateRect(form, &part, FALSE);
        EXPECT_EQ(wrongPixels(grid, true), 0) << grid.cx << " by " << grid.cy;
    }
    editor->put_GridVisible(VARIANT_FALSE);
    EXPECT_EQ(wrongPixels({1, 1}, false), 0);
}

TEST_F(EditorControl, ScrollingMovesTheFormAndHidesTheFramesUntilItEnds)
{
    Insert(Item);
    const SIZE page = SizeOf(EditorWindow().ClientRect());
    const auto scroll = [&](UINT bar, WPARAM request) {
        EditorWindow().Send(bar, request);
        return TopLeft(FormWindow().RectIn(EditorWindow()));
    };
    // The form starts 6 pixels inside the window, and a step to the left from there changes
    // nothing.
    EXPECT_EQ(scroll(WM_HSCROLL, SB_LINELEFT), (POINT{6, 6}));
    EXPECT_EQ(scroll(WM_HSCROLL, SB_RIGHT), (POINT{-2506, 6}));
    // A page is the height of the client area, so the form moves up by just that much and stays
    // where it is sideways.
    EXPECT_EQ(scroll(WM_VSCROLL, SB_PAGEDOWN), (POINT{-2506, 6 - page.cy}));
    // No frame is found during the scroll. The end notification brings it back at the item's
    // place, relative to the form.
    EXPECT_EQ(FramedRects(), Rects{});
    scroll(WM_VSCROLL, SB_ENDSCROLL);
    EXPECT_EQ(FramedRects(), Rects{Item});
}

TEST_F(EditorControl, WithoutAWindowOnlyPropertiesWork)
{
    const auto fresh = CreateObject<IFormEditor>(CLSID_FormEditor);
    ComPtr<IScript2> noScript;
    // The null pointer is reported ahead of the missing window, so the same call fails in two
    // ways.
    EXPECT_EQ(fresh->get_Script(nullptr), E_POINTER);
    EXPECT_EQ(fresh->get_Script(noScript.Put()), E_FAIL);
    // The range is checked without a window too, while the methods that need a form fail below.
    EXPECT_EQ(fresh->put_FormWidth(49), E_INVALIDARG);
    for (const HRESULT result : {fresh->RefreshState(), fresh->New(), fresh->NewEx(0, 0, 0, 0), fresh->SelectAll(),
                                 fresh->Insert(nullptr, nullptr), fresh->LoadFromFile(FileWith(FormBytes({})).Get())})
        EXPECT_EQ(result, E_FAIL);

    const ClientCanvas screen(nullptr);
    const OffScreenCanvas canvas(screen, {0, 0, 100, 40});
    const RECTL bounds{0, 0, 100, 40};
    // The canvas is filled with red first, so the black edge and the white inside can only come
    // from Draw.
    canvas.Fill({0, 0, 100, 40}, 0x0000FF);
    Query<IViewObject>(fresh)->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas, &bounds, nullptr, nullptr,
                                    0);
    EXPECT_EQ(GetPixel(canvas, 0, 20), 0x000000U);
    EXPECT_EQ(GetPixel(canvas, 2, 2), 0xFFFFFFU);
}

TEST_F(EditorControl, ANewWindowHasAnEmptyFormButTheSameScriptAndSize)
{
    script->put_Text(Bstr(L"' kept").Get());
    editor->put_FormWidth(333);
    Insert(Item);
    events.Take();
    // The form is gone already, and takes no more items.
    events.react = [&](const std::string&) { return NoThrow([&] { Insert(Item); }); };
    container.Deactivate();
    events.react = nullptr;
    // The library can go only if no item has survived the window, including the one tried in the
    // callback.
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
    container.Activate();

    // There are two reports in all for closing and opening, both of an empty, unmodified form.
    EXPECT_EQ(events.Take(), Log(2, StateChanged(Idle, 0, 0)));
    EXPECT_EQ(FramedRects(), (Rects{{0, 0, 333, 200}}));
    EXPECT_EQ(Get(editor.Get(), L"Script").pdispVal, script.Get());
    EXPECT_EQ(ScriptText(), L"' kept");
}

TEST_F(EditorControl, FrozenEventsAreNotFiredLater)
{
    const auto control = container.Control<IOleControl>();
    control->FreezeEvents(TRUE);
    Insert(Item);
    editor->RefreshState();
    control->FreezeEvents(FALSE);
    EXPECT_EQ(events.Take(), Log{});
    // Each refresh fires, even when the state is the same as before. The two entries show that
    // nothing was held back during the freeze.
    editor->RefreshState();
    editor->RefreshState();
    EXPECT_EQ(events.Take(), Log(2, StateChanged(Edited, 1, 1)));
}

TEST_F(EditorControl, InAContainersDesignModeItIsDisabledAndShowsASampleNumber)
{
    const WindowRef box = FindDescendant(EditorWindow(), "TabNumber");
    EXPECT_TRUE(IsWindowEnabled(EditorWindow()) && !IsWindowVisible(box));

    container.Ambient()->put_UserMode(VARIANT_FALSE);
    editor->put_TabNumberBackColor(0x00FF00);
    EXPECT_FALSE(IsWindowEnabled(EditorWindow()));
    const SIZE digit = ClientCanvas(nullptr).TextSize(L"8");
    // The sample box sits in the form's corner, as high as one digit and 8 pixels wider than it.
    EXPECT_EQ(box.RectIn(FormWindow()), (RECT{0, 0, digit.cx + 8, digit.cy}));
    EXPECT_EQ(PixelAt(FormWindow(), {1, 1}), 0x00FF00U);

    container.Deactivate();
    container.Activate();
    // The mode is taken from the container again on activation, so a new window starts out
    // disabled as well.
    EXPECT_FALSE(IsWindowEnabled(EditorWindow()));
    container.Ambient()->put_UserMode(VARIANT_TRUE);
    EXPECT_TRUE(IsWindowEnabled(EditorWindow()));
}

TEST_F(EditorControl, ShowsItsAboutBox)
{
    // The box holds the call to About until it is closed, so the step that finds and closes it
    // must be set up beforehand. It is repeated until the box exists.
    const Script user{[] {
        const WindowRef box = FindTopLevel("About Form Editor");
        box.Post(WM_COMMAND, IDOK);
        return box != nullptr;
    }};
    EXPECT_EQ(CreateObject<IFormEditor>(CLSID_FormEditor)->About(), S_OK);
}

TEST(EditorHosting, WorksInTheSystemsContainerAndLeavesNothingBehind)
{
    {
        const TopWindow top;
        const SystemContainer container(top.Window(), CLSID_FormEditor, {0, 0, 400, 300});
        const auto editor = RequireInterface<IFormEditor>(container.Control());
        const WindowRef form = FindDescendant(top.Window(), "EditableForm");
        Call(editor.Get(), L"Insert", {FixtureProgId});
        Drag(form, {20, 20}, {60, 100});
        // After the drag the item's bottom edge is at 130. One less is refused and 130 itself is
        // taken.
        EXPECT_EQ(editor->put_FormHeight(129), E_INVALIDARG);
        EXPECT_EQ(editor->put_FormHeight(130), S_OK);
    }
    // The container and all interface pointers must be gone before this check, which is why they
    // live in the inner block.
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
    EXPECT_TRUE(CanUnload(L"QvForms.dll"));
}

} // namespace
} // namespace qv::test
