/*
 * Plays mouse input against the form's window and checks selection, moving, resizing and rubber
 * bands, along with the pixels drawn. A press settles the selection, going beyond the drag
 * threshold makes the editor busy, and the release applies the result; each stage may raise a
 * state event. The fixture loads two items on a 300 by 200 form with an 8 pixel grid and empties
 * the event log. The later tests interrupt a drag by lost capture, a lost window, a failing undo
 * level or a host that acts inside an event.
 */
#include "tests/forms/editor/editor_fixture.h"

namespace qv::test
{
namespace
{

constexpr RECT WholeForm{0, 0, 300, 200};
constexpr RECT First{16, 16, 56, 56};
constexpr RECT Second{80, 24, 120, 64};
constexpr POINT InFirst{30, 30};
constexpr POINT InSecond{100, 40};
constexpr POINT Empty{200, 150};

// Pixel tests recognise a frame by these two colours, so they must differ from each other and from
// what the form and items draw.
constexpr COLORREF FrameBack = 0x00FFFF;
constexpr COLORREF FrameFore = 0xFF00FF;

class EditorMouse : public EditorFixture
{
protected:
    EditorMouse()
    {
        editor->put_DragFrameBackColor(FrameBack);
        editor->put_DragFrameForeColor(FrameFore);
        Load({.items = {{L"A", CLSID_Fixture, First}, {L"B", CLSID_Fixture, Second}}});
        // Drops the events of the setup, so a test sees only those it causes itself.
        events.Take();
    }

    // Leaves the button down.
    void StartDrag(POINT from, POINT to) const
    {
        const WindowRef form = FormWindow();
        // The pointer has to be in place before the press, since the press decides what is
        // dragged.
        MoveMouse(form, from);
        Press();
        MoveMouse(form, to);
    }

    bool HasHandles(const RECT& item) const
    {
        // A frame is a ring six pixels wide outside the item, so this point lies in the middle of
        // its top left corner. It has the foreground colour when the handle there is filled.
        return PixelAt(FormWindow(), {item.left - 3, item.top - 3}) == FrameFore;
    }

    // Starts at x = -6 to take in the form's own frame, so the pixel at x has the index x + 6.
    std::vector<COLORREF> Row(LONG y) const
    {
        std::vector<COLORREF> pixels;
        for (LONG x = -6; x < 150; ++x)
            pixels.push_back(PixelAt(FormWindow(), {x, y}));
        return pixels;
    }

    // True only if both windows have the style. It is asked after a drag, which must leave both of
    // them clipping again.
    bool ClipsChildren() const { return EditorWindow().Style() & FormWindow().Style() & WS_CLIPCHILDREN; }
};

TEST_F(EditorMouse, ClicksSelectAndOnlyASoleSelectionHasHandles)
{
    Click(FormWindow(), InFirst);
    EXPECT_EQ(FramedRects(), Rects{First});
    EXPECT_TRUE(HasHandles(First));
    EXPECT_EQ(events.Take(), Log{StateChanged(Idle, 2, 1)});
    {
        // With Ctrl held, a click adds an item and a click on the empty form keeps the selection.
        // The block ends before the plain click below, which clears it.
        const HeldKey control(VK_CONTROL);
        Click(FormWindow(), InSecond);
        Click(FormWindow(), Empty);
    }
    EXPECT_EQ(FramedRects(), (Rects{First, Second}));
    EXPECT_FALSE(HasHandles(First) || HasHandles(Second));

    events.Take();
    Click(FormWindow(), Empty);
    EXPECT_EQ(FramedRects(), Rects{WholeForm});
    // A press on the empty form begins a rubber band even without movement, hence the busy event
    // before the idle one.
    EXPECT_EQ(events.Take(), (Log{StateChanged(IsBusy, 2, 0), StateChanged(Idle, 2, 0)}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(EditorMouse, TheTopmostItemTakesTheClickExceptOnItsFarEdges)
{
    // The items overlap from 40 to 56. The right and bottom edges do not belong to an item, so x =
    // 70 and y = 70 already miss the upper one.
    const RECT over{40, 40, 70, 70};
    Load({.items = {{L"A", CLSID_Fixture, First}, {L"B", CLSID_Fixture, over}}});
    for (const auto& [point, framed] :
         {std::pair{POINT{40, 40}, over}, {{39, 40}, First}, {{70, 50}, WholeForm}, {{60, 70}, WholeForm}})
    {
        // Removes the frame of the previous click. The ring around the upper item covers x 34 to
        // 39 and would lie under the next point, 39, 40.
        editor->SelectNone();
        Click(FormWindow(), point);
        EXPECT_EQ(FramedRects(), Rects{framed});
    }
}

TEST_F(EditorMouse, AFrameIsACheckeredRingThatLeavesNoTrace)
{
    const auto plain = Row(22);
    Click(FormWindow(), InFirst);
    const auto framed = Row(22);
    const auto at = [](const std::vector<COLORREF>& row, LONG x) { return row[x + 6]; };
    // The item spans 16 to 56, so its ring takes 10 to 15 on the left and 56 to 61 on the right.
    for (const LONG x : {10, 11, 14, 15, 56, 57, 60, 61})
        EXPECT_EQ(at(framed, x), FrameBack) << x;
    // One of the two middle pixels has each colour; the xor leaves open which comes first in this
    // row.
    EXPECT_EQ(at(framed, 12) ^ at(framed, 13), FrameBack ^ FrameFore);
    for (const LONG x : {9, 16, 55, 62})
        EXPECT_EQ(at(framed, x), at(plain, x)) << x;

    editor->put_DragFrameBackColor(0x123456);
    editor->put_FormBackColor(0x654321);
    EXPECT_EQ(PixelAt(FormWindow(), {10, 22}), 0x123456U);

    editor->put_DragFrameBackColor(FrameBack);
    // One undo takes back the form's colour and also leaves no item framed, as the row must equal
    // the one read before the click.
    editor->Undo();
    EXPECT_EQ(Row(22), plain);
}

TEST_F(EditorMouse, ARubberBandSelectsWhatItHoldsWhicheverWayItIsDrawn)
{
    // The band ends at 119, one short of the second item's right edge, so that item is not held.
    Drag(FormWindow(), {4, 4}, {119, 100});
    EXPECT_EQ(FramedRects(), Rects{First});
    EXPECT_EQ(events.Take(), (Log{StateChanged(IsBusy, 2, 0), StateChanged(Idle, 2, 1)}));

    // Drawn backwards, and exactly as large as both items together: touching the band's edges
    // still counts as inside.
    Drag(FormWindow(), {120, 64}, {16, 16});
    EXPECT_EQ(FramedRects(), (Rects{First, Second}));
    EXPECT_TRUE(ClipsChildren());
}

TEST_F(EditorMouse, OutlinesShowOverTheItemsAndAreErasedAgain)
{
    const auto plain = Row(30);
    // Looks at two neighbouring pixels, so an outline that leaves one of them unchanged is still
    // found.
    const auto outlinedAt = [&](LONG x) { return Row(30)[x + 6] != plain[x + 6] || Row(30)[x + 7] != plain[x + 7]; };

    // The band's left edge crosses the first item at x = 30, then moves to 100 and must restore
    // what it covered.
    StartDrag({140, 100}, {30, 20});
    EXPECT_TRUE(outlinedAt(30));
    MoveMouse(FormWindow(), {100, 20});
    EXPECT_FALSE(outlinedAt(30));
    Release();
    EXPECT_EQ(Row(30), plain);

    StartDrag(InFirst, {102, 30});
    // The drag goes 72 to the right, which puts the outline at 16 + 72 = 88. The item itself stays
    // put until the release.
    EXPECT_TRUE(outlinedAt(88));
    EXPECT_EQ(ItemRects()[0], First);
    MoveMouse(FormWindow(), InFirst);
    Release();
    editor->SelectNone();
    EXPECT_EQ(Row(30), plain);
}

TEST_F(EditorMouse, OnePressSelectsAnItemAndDragsItOntoTheGrid)
{
    Drag(FormWindow(), InFirst, {53, 121});
    // The drag is 23 right and 91 down, giving 39 and 107, which round down to the grid at 32 and
    // 104. The size stays 40 by 40.
    EXPECT_EQ(ItemRects(), (Rects{{32, 104, 72, 144}, Second}));
    EXPECT_EQ(FramedRects(), (Rects{{32, 104, 72, 144}}));
    EXPECT_EQ(events.Take(), (Log{StateChanged(Idle, 2, 1), StateChanged(IsBusy, 2, 1), StateChanged(Edited, 2, 1)}));
    EXPECT_TRUE(ClipsChildren());

    editor->Undo();
    EXPECT_EQ(ItemRects(), (Rects{First, Second}));
}

TEST_F(EditorMouse, AltOrAHiddenGridTurnsSnappingOff)
{
    {
        const HeldKey alt(VK_MENU);
        Drag(FormWindow(), InFirst, {23, 121});
    }
    editor->put_GridVisible(VARIANT_FALSE);
    Drag(FormWindow(), InSecond, {113, 41});
    EXPECT_EQ(ItemRects(), (Rects{Moved(First, -7, 91), Moved(Second, 13, 1)}));
}

TEST_F(EditorMouse, TheSelectionMovesAsABlockThatStopsAtTheFormsEdge)
{
    editor->SelectAll();
    // On a hollow handle.
    Drag(FormWindow(), {123, 67}, {450, 5});
    // The drag asks for 327 right and 62 up. The block's right edge at 120 leaves 180, and its top
    // at 16 leaves 16, so both items stop together.
    EXPECT_EQ(ItemRects(), (Rects{Moved(First, 180, -16), Moved(Second, 180, -16)}));
}

TEST_F(EditorMouse, ADragBeginsOnlyBeyondTheThreshold)
{
    // Selects the item beforehand, so that the press of the next drag raises no event of its own.
    Click(FormWindow(), InFirst);
    events.Take();
    const LONG threshold = GetSystemMetrics(SM_CXDRAG);
    Drag(FormWindow(), InFirst, {InFirst.x + threshold, InFirst.y});
    EXPECT_EQ(events.Take(), Log{});

    // It snaps back to where it was, and counts as a change all the same.
    Drag(FormWindow(), InFirst, {InFirst.x + threshold + 1, InFirst.y});
    EXPECT_EQ(events.Take(), (Log{StateChanged(IsBusy, 2, 1), StateChanged(Edited, 2, 1)}));
    EXPECT_EQ(ItemRects()[0], First);
}

TEST_F(EditorMouse, HandlesResizeAnItemAndShowTheirCursors)
{
    // Handles belong to a selected item, so it must be selected before the cursors are looked at.
    Click(FormWindow(), InSecond);
    for (const auto& [point, cursor] : {std::pair{POINT{77, 21}, IDC_SIZENWSE},
                                        {{100, 21}, IDC_SIZENS},
                                        {{123, 21}, IDC_SIZENESW},
                                        {{123, 44}, IDC_SIZEWE},
                                        {InSecond, IDC_SIZEALL}})
    {
        MoveMouse(FormWindow(), point);
        EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, cursor)) << point.x << ", " << point.y;
    }

    Drag(FormWindow(), {123, 67}, {160, 90});
    // The far corner would go to 157, 87 and is rounded down to 152, 80.
    EXPECT_EQ(ItemRects()[1], (RECT{80, 24, 152, 80}));
    // The left handle ignores the vertical movement. The left edge would pass the right one, so it
    // stops at 142, which keeps the least width of 10.
    Drag(FormWindow(), {77, 52}, {200, 10});
    EXPECT_EQ(FramedRects(), (Rects{{142, 24, 152, 80}}));
    // The control's own window inside the item's window has to follow the new size.
    EXPECT_EQ(WindowRef(GetWindow(ItemWindows()[1], GW_CHILD)).ClientRect(), (RECT{0, 0, 10, 56}));
}

TEST_F(EditorMouse, TheFormsHandlesResizeItButNothingMovesIt)
{
    // The form's top left corner is fixed, and its frame between handles does not drag it, so
    // neither attempt even makes the editor busy.
    Drag(FormWindow(), {-3, -3}, {40, 40});
    Drag(FormWindow(), {60, 203}, {100, 260});
    EXPECT_EQ(events.Take(), Log{});

    PropertySpy properties(editor.Get());
    Drag(FormWindow(), {303, 203}, {340, 270});
    EXPECT_EQ(FramedRects(), (Rects{{0, 0, 336, 264}}));
    EXPECT_EQ(GetNumber(editor.Get(), L"FormWidth"), 336);
    EXPECT_EQ(events.Take(), (Log{StateChanged(IsBusy, 2, 0), StateChanged(Edited, 2, 0)}));
    // Width and height change together, and one notice with DISPID_UNKNOWN, which is -1, stands
    // for both.
    EXPECT_EQ(properties.Take(), Log{"changed -1"});

    Drag(FormWindow(), {339, 267}, {10, 10});
    // The form cannot shrink past its items. The second one ends at 120, 64, so that is the size
    // left, offset by the 6 pixels of the frame.
    EXPECT_EQ(FormWindow().RectIn(EditorWindow()), (RECT{6, 6, 126, 70}));
    EXPECT_TRUE(ClipsChildren());
}

TEST_F(EditorMouse, ScrollingDoesNotThrowTheMouseOff)
{
    for (const UINT bar : {WM_HSCROLL, WM_VSCROLL})
    {
        EditorWindow().Send(bar, MAKEWPARAM(SB_THUMBTRACK, 15));
        EditorWindow().Send(bar, SB_ENDSCROLL);
    }
    Drag(FormWindow(), {303, 203}, {323, 211});
    EXPECT_EQ(FramedRects(), (Rects{{0, 0, 320, 208}}));
    Drag(FormWindow(), {79, 23}, {121, 65});
    EXPECT_EQ(FramedRects(), Rects{Second});
    Drag(FormWindow(), InFirst, {30, 110});
    EXPECT_EQ(FramedRects(), Rects{Moved(First, 0, 80)});
}

TEST_F(EditorMouse, TheRightButtonSelectsWhatIsUnderIt)
{
    // The button is released elsewhere, so that no menu opens.
    const auto press = [&](POINT point) {
        MoveMouse(FormWindow(), point);
        Press(Button::Right);
        MoveMouse(top.Window(), {10, 500});
        Release(Button::Right);
    };
    Click(FormWindow(), InFirst);
    press(InSecond);
    EXPECT_EQ(FramedRects(), Rects{Second});
    press(Empty);
    EXPECT_EQ(FramedRects(), Rects{WholeForm});
    // Three steps give two entries: going from one item to another changes neither the state nor
    // the counts, so it raises no event.
    EXPECT_EQ(events.Take(), (Log{StateChanged(Idle, 2, 1), StateChanged(Idle, 2, 0)}));
}

TEST_F(EditorMouse, ADragRefusesCallsAndEndsWhenTheCaptureIsLost)
{
    for (const POINT from : {InFirst, Empty})
    {
        StartDrag(from, {from.x, from.y + 24});
        LONG width = 0;
        ComPtr<IScript2> object;
        // The list is evaluated with the button still down, so each call meets the running drag.
        for (const HRESULT result : {editor->get_FormWidth(&width), editor->put_GridWidth(4), editor->SelectAll(),
                                     editor->New(), editor->RefreshState(), editor->get_Script(object.Put())})
            EXPECT_EQ(result, E_FAIL);

        events.Take();
        // Taking the capture away ends the drag as a release would: the move by 24 is applied, not
        // dropped. The real release afterwards adds no event.
        SetCapture(top.Window());
        ReleaseCapture();
        Release();
        EXPECT_EQ(events.Take(), Log{StateChanged(Edited, 2, from == InFirst ? 1 : 0)});
    }
    EXPECT_EQ(ItemRects()[0], Moved(First, 0, 24));
}

TEST_F(EditorMouse, ADragThatCannotBeUndoneIsDroppedAndLeavesTheEditorIdle)
{
    // An undo level cannot be recorded for this item, so resizing the form, moving the item and
    // resizing it must each leave things as they were.
    LoadUnsavableItem();
    Drag(FormWindow(), {303, 203}, {340, 270});
    EXPECT_EQ(FramedRects(), Rects{WholeForm});
    Drag(FormWindow(), InFirst, InSecond);
    Drag(FormWindow(), {59, 59}, InSecond);
    EXPECT_EQ(events.Take().back(), StateChanged(Idle, 1, 1));
    EXPECT_EQ(FramedRects(), Rects{First});
    EXPECT_TRUE(ClipsChildren());
    // Succeeds only when no drag is running any more.
    EXPECT_EQ(editor->SelectNone(), S_OK);
}

// A move, a resize of the form and a rubber band.
constexpr POINT DragStarts[] = {InFirst, {253, 203}, Empty};

TEST_F(EditorMouse, LosingTheWindowDuringADragLeavesTheEditorIdle)
{
    editor->NewEx(250, 200, 0, 0);
    for (const POINT from : DragStarts)
    {
        // Each round needs a new item, as deactivating empties the editor. Nothing is selected
        // afterwards, so the form has the handles that the second start point hits.
        Insert(First);
        editor->SelectNone();
        StartDrag(from, InSecond);
        EXPECT_EQ(editor->RefreshState(), E_FAIL);
        events.Take();
        container.Deactivate();
        EXPECT_EQ(events.Take(), Log{StateChanged(Idle, 0, 0)});

        container.Activate();
        // The button is still down when the new window appears. Its late movement and release must
        // not be taken for a drag.
        MoveMouse(FormWindow(), Empty);
        Release();
        EXPECT_EQ(State(), StateChanged(Idle, 0, 0));
        EXPECT_EQ(FramedRects(), (Rects{{0, 0, 250, 200}}));
    }
}

TEST_F(EditorMouse, TheHostMayReleaseTheEditorAtAnyEventOfADrag)
{
    container.Close();
    for (const POINT from : DragStarts)
    {
        // Moving an unselected item raises three events, for selection, busy and done; the other
        // two drags raise the last two only.
        for (int fatal = 0; fatal < (from == InFirst ? 3 : 2); ++fatal)
        {
            Container host(top.Window(), CLSID_FormEditor, {0, 0, 500, 400});
            Call(host.Control<IDispatch>().Get(), L"Insert", {FixtureProgId});
            Call(host.Control<IDispatch>().Get(), L"SelectNone");
            EventSpy spy(host.Control<IUnknown>().Get());
            int heard = 0;
            spy.react = [&](const std::string&) {
                if (heard++ == fatal)
                {
                    // The spy lets go of the editor before the host closes it, all while the
                    // editor is still raising the event.
                    spy.Disconnect();
                    host.Close();
                }
                return S_OK;
            };
            // The points are given in the top window's coordinates, shifted by 8, because the
            // editor's windows may vanish before the drag ends.
            Drag(top.Window(), {from.x + 8, from.y + 8}, InSecond);
            // Also shows that the fatal event was reached; otherwise the host would still be open.
            EXPECT_EQ(host.HostWindow(), nullptr) << from.x << ", event " << fatal;
            EXPECT_EQ(GetCapture(), nullptr);
        }
    }
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
}

TEST_F(EditorMouse, TheHostMayDeleteAnItemThatHasJustBeenPressed)
{
    // The deletion raises an event with one item left, which does not match, so the reaction does
    // not repeat itself. The rest of the drag must not move the item that became selected instead.
    events.react = [&](const std::string& entry) {
        return entry == StateChanged(Idle, 2, 1) ? editor->Delete() : S_OK;
    };
    Drag(FormWindow(), InFirst, Empty);
    EXPECT_EQ(ItemRects(), Rects{Second});
    EXPECT_EQ(State(), StateChanged(Edited, 1, 1));
}

} // namespace
} // namespace qv::test
