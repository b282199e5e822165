/*
 * Tests the scroll bar controls, from the arithmetic of ScrollRange to a bar under the mouse. A
 * value lies between Min and Max, while the window's thumb runs from 0 to 10'000, so most tests
 * check both the Value property and GetScrollPos. Keys and scroll messages are sent directly.
 * Mouse tests hand a script of steps to PressAndPlay, because the bar tracks the mouse in its own
 * loop and the test can act only from within it, by a step or by an event handler.
 */
#include "controls/scroll_range.h"
#include "tests/controls/placed.h"

namespace qv::test
{
namespace
{

TEST(ScrollRange, ConvertsExactlyAndTruncates)
{
    // Each row must convert both ways without loss. A range of no width puts its thumb at 0, and
    // the range of two million needs more than 32 bits for its product with 10'000.
    const struct
    {
        ScrollRange range;
        LONG value;
        int thumb;
    } both[] = {{{0, 100}, 100, 10'000},
                {{100, 0}, 50, 5'000},
                {{0, 100}, 29, 2'900},
                {{7, 7}, 7, 0},
                {{-1'000'000, 1'000'000}, 1'000'000, 10'000},
                {{-9, -3}, -9, 0}};
    for (const auto& [range, value, thumb] : both)
    {
        EXPECT_EQ(range.ThumbPosition(value), thumb) << value;
        EXPECT_EQ(range.ValueAt(thumb), value) << thumb;
    }
    // Two thirds of 10'000 is 6'666.67, which is cut and not rounded.
    EXPECT_EQ(ScrollRange(0, 3).ThumbPosition(2), 6'666);
    EXPECT_EQ(ScrollRange(0, 100).ValueAt(9'999), 99);
    // The value itself is truncated towards zero, not its distance from the lower end: thumb 1
    // stands for -99.99, which becomes -99.
    EXPECT_EQ(ScrollRange(-100, 0).ValueAt(1), -99);
}

TEST(ScrollBar, PullsItsValueIntoANewRangeOrKeepsTheOldOne)
{
    const Placed<IQvHorzScrollBar> bar(CLSID_CQvHorzScrollBar, {200, 16});
    bar->put_Value(10);
    EXPECT_EQ(bar->put_Max(20), S_OK);
    EXPECT_EQ(GetScrollPos(bar.Child(), SB_CTL), 5'000);

    PropertySpy sink(bar.control.Get());
    // Min 50 with Max 20 is a reversed range, and 10 lies outside it, so Value moves to the nearer
    // end, 20. Both requests come before either change is told, which lets a sink refuse while
    // nothing has changed yet.
    EXPECT_EQ(bar->put_Min(50), S_OK);
    EXPECT_EQ(bar.Number(L"Value"), 20);
    EXPECT_EQ(sink.Take(), (Log{"request 1005", "request 1004", "changed 1004", "changed 1005"}));

    // Max 30 would pull Value from 20 to 30. As the sink refuses that second request, Max has to
    // stay at 20 too.
    sink.react = [](auto& entry) { return entry == "request 1004" ? S_FALSE : S_OK; };
    EXPECT_EQ(bar->put_Max(30), S_FALSE);
    EXPECT_EQ(bar.Number(L"Max"), 20);
    EXPECT_EQ(sink.Take(), (Log{"request 1006", "request 1004"}));
    // Value 20 already lies within 50 to -10, so Value need not be asked about and the refusing
    // sink does not matter. It is halfway, hence 5'000.
    EXPECT_EQ(bar->put_Max(-10), S_OK);
    EXPECT_EQ(GetScrollPos(bar.Child(), SB_CTL), 5'000);
}

TEST(ScrollBar, FollowsTheKeysUpToItsEnds)
{
    Placed<IQvVertScrollBar> bar(CLSID_CQvVertScrollBar, {16, 200});
    // Min is above Max here, yet the bar still runs from the lower value at its top to the higher
    // at its bottom: Value 100 has its thumb at 10'000.
    bar->put_Min(100);
    bar->put_Max(0);
    bar->put_Value(95);
    SetFocus(bar.Window());
    const std::tuple<BYTE, LONG, size_t> steps[] = {
        {VK_NEXT, 100, 1}, {VK_NEXT, 100, 0}, {VK_PRIOR, 90, 1}, {VK_UP, 89, 1}, {VK_LEFT, 88, 1},
        {VK_HOME, 0, 1},   {VK_DOWN, 1, 1},   {VK_RIGHT, 2, 1},  {'A', 2, 0},    {VK_END, 100, 1}};
    // Each step starts from the value the last one left. Page down from 95 would reach 105 and
    // stops at 100; a second one changes nothing and so raises no event.
    for (const auto& [key, value, changes] : steps)
    {
        PressKeys({key});
        EXPECT_EQ(bar.Number(L"Value"), value);
        EXPECT_EQ(GetScrollPos(bar.Child(), SB_CTL), value * 100);
        EXPECT_EQ(bar.events.Take(), Log(changes, "Change")) << value;
    }
}

TEST(ScrollBar, StepsOnRequestUnlessASinkRefuses)
{
    Placed<IQvVertScrollBar> bar(CLSID_CQvVertScrollBar, {16, 200});
    // From 0 a page down gives 10 and a line up 9. The end of scrolling and a message for the
    // other direction change nothing, and the refused jump to the top leaves 9, with its thumb at
    // 900.
    bar.Window().Send(WM_VSCROLL, SB_PAGEDOWN);
    bar.Window().Send(WM_VSCROLL, SB_LINEUP);
    bar.Window().Send(WM_VSCROLL, SB_ENDSCROLL);
    bar.Window().Send(WM_HSCROLL, SB_BOTTOM);
    PropertySpy sink(bar.control.Get());
    sink.react = Refuse;
    bar.Window().Send(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(GetScrollPos(bar.Child(), SB_CTL), 900);
    EXPECT_EQ(bar.events.Take(), (Log{"Change", "Change"}));
}

// The bar tracks the mouse in a loop of its own, which `finished` ends.
void DragThumbToTheEnd(WindowRef window, const Script::Step& finished)
{
    // The press lands just past the near arrow, where the thumb lies while Value is at Min. A step
    // is done when it returns true, so the move waits until the bar has captured the mouse.
    PressAndPlay(window, {GetSystemMetrics(SM_CXHSCROLL) + 4, 8},
                 {[&] {
                      return GetCapture() && (MoveMouse(window, {199, 8}), true);
                  },
                  [&] { return finished() && (Release(), true); }});
}

TEST(ScrollBar, ThumbCanBeDraggedAllTheWayToMax)
{
    Placed<IQvHorzScrollBar> bar(CLSID_CQvHorzScrollBar, {200, 16});
    DragThumbToTheEnd(bar.Window(), [&] { return bar.Number(L"Value") != 0; });
    EXPECT_EQ(bar.Number(L"Value"), 100);
    EXPECT_EQ(GetScrollPos(bar.Child(), SB_CTL), 10'000);
    EXPECT_EQ(bar.events.Take(), (Log{"Scroll", "Change"}));
}

// Holds the button down on the bar's far arrow until the bar lets go of the mouse, or it has
// stepped on far enough to show that it did not. Says whether it let go.
bool HoldFarArrow(WindowRef window, SIZE size, const std::function<LONG()>& value)
{
    bool letGo = false;
    // Four pixels in from the bottom right corner is on the far arrow whether the bar lies or
    // stands.
    PressAndPlay(window, {size.cx - 4, size.cy - 4}, {[&] {
                     letGo = !GetCapture();
                     return (letGo || value() >= 10) && (Release(), true);
                 }});
    return letGo;
}

// The handler disables the bar in the midst of its second Change, while the arrow is still down. A
// bar that went on repeating would reach 10 and fail all the checks.
template <class Interface>
void ExpectDisablingToEndTheHold(REFCLSID classId, SIZE size)
{
    Placed<Interface> bar(classId, size);
    bar.events.react = [&](auto&) {
        if (bar.Number(L"Value") == 2)
        {
            EXPECT_EQ(bar.Put(L"Enabled", false), S_OK);
        }
        return S_OK;
    };
    EXPECT_TRUE(HoldFarArrow(bar.Window(), size, [&] { return bar.Number(L"Value"); }));
    EXPECT_EQ(bar.Number(L"Value"), 2);
    EXPECT_EQ(GetScrollPos(bar.Child(), SB_CTL), 200);
    EXPECT_EQ(bar.events.Take(), (Log{"Change", "Change"}));
}

TEST(ScrollBar, StopsRepeatingWhenDisabledWhileItsArrowIsHeld)
{
    ExpectDisablingToEndTheHold<IQvHorzScrollBar>(CLSID_CQvHorzScrollBar, {200, 16});
    ExpectDisablingToEndTheHold<IQvVertScrollBar>(CLSID_CQvVertScrollBar, {16, 200});
}

TEST(ScrollBar, PutsBackADraggedThumbWhenDisabledAndLeavesOtherBarsWorking)
{
    {
        Placed<IQvHorzScrollBar> bar(CLSID_CQvHorzScrollBar, {200, 16});
        bar.events.react = [&](auto&) { return bar.Put(L"Enabled", false); };
        // Disabled by the first step, and then dragged back to the middle.
        const auto moved = [&] { return !GetCapture() || bar.Number(L"Value") == 100; };
        // The release waits until the capture is lost or Value has left 100, so the script also
        // ends if the bar wrongly goes on tracking.
        const auto moving = [&] { return GetCapture() && bar.Number(L"Value") == 100; };
        PressAndPlay(bar.Window(), {GetSystemMetrics(SM_CXHSCROLL) + 4, 8},
                     {[&] {
                          return GetCapture() && (MoveMouse(bar.Window(), {199, 8}), true);
                      },
                      [&] {
                          return moved() && (MoveMouse(bar.Window(), {100, 8}), true);
                      },
                      [&] { return !moving() && (Release(), true); }});
        EXPECT_EQ(bar.Number(L"Value"), 100);
        EXPECT_EQ(GetScrollPos(bar.Child(), SB_CTL), 10'000);
        // Only the first Scroll is seen: neither the drag back to the middle nor the release adds
        // an event once the bar is disabled.
        EXPECT_EQ(bar.events.Take(), Log{"Scroll"});
    }
    // A bar made afterwards must still repeat while held, so an interrupted drag may leave nothing
    // behind that stops it.
    Placed<IQvHorzScrollBar> next(CLSID_CQvHorzScrollBar, {200, 16});
    EXPECT_FALSE(HoldFarArrow(next.Window(), {200, 16}, [&] { return next.Number(L"Value"); }));
    EXPECT_EQ(next.Number(L"Value"), 10);
    EXPECT_EQ(next.events.Take(), Log(10, "Change"));
}

TEST(ScrollBar, MayBeDestroyedWhileItsThumbIsHeld)
{
    const TopWindow top;
    // An optional lets the handler destroy the container in the middle of the drag. The bar sits
    // at the top window's origin, so the same mouse positions fit the top window, which outlives
    // it.
    std::optional<Container> container(std::in_place, top.Window(), CLSID_CQvHorzScrollBar, RECT{0, 0, 200, 16});
    EventSpy events(container->Control<IUnknown>().Get());
    events.react = [&](auto&) {
        // The spy has to let go while the control still exists; the reset may destroy it.
        events.Disconnect();
        container.reset();
        return S_OK;
    };
    DragThumbToTheEnd(top.Window(), [&] { return !container; });
    EXPECT_EQ(events.Take(), Log{"Scroll"});

    // And the next bar's arrow steps as any other.
    Placed<IQvHorzScrollBar> next(CLSID_CQvHorzScrollBar, {200, 16});
    EXPECT_FALSE(HoldFarArrow(next.Window(), {200, 16}, [&] { return next.Number(L"Value"); }));
    EXPECT_EQ(next.Number(L"Value"), 10);
    EXPECT_EQ(next.events.Take(), Log(10, "Change"));
}

} // namespace
} // namespace qv::test
