/*
 * Tests the window layer below the controls: message dispatch, subclassed child windows, drag
 * rectangles, geometry, scrolling and text conversion. The window tests use real windows and
 * concentrate on what a handler may do while it runs, such as throw or delete its own window
 * object. The geometry tests are tables of plain values, many of them at the limits of LONG, where
 * simple additions and subtractions would overflow.
 */
#include "platform/window/canvas.h"
#include "platform/window/code_page.h"
#include "platform/window/scrolling.h"
#include "platform/window/subclass.h"
#include "tests/support/container.h"

#include <gtest/gtest.h>

#include <memory>

namespace qv::test
{
namespace
{

class ScriptedWindow final : public WindowObject
{
public:
    ChildWindow::Handler handler;

private:
    // Calls a copy, because a handler may delete this object and with it the member that holds the
    // handler.
    Reply OnMessage(const Message& message) override { return ChildWindow::Handler(handler)(message); }
};

TEST(Window, StopsExceptionsAtItsProcedure)
{
    const TopWindow top;
    ScriptedWindow window;
    // Captured by reference, so changing it later makes the same handler fail at another message.
    // Failing at WM_CREATE must leave no window behind.
    UINT failing = WM_CREATE;
    window.handler = [&](const Message& message) -> Reply {
        Require(message.id != failing);
        return Unhandled;
    };
    EXPECT_FALSE(window.Create({.parent = top.Window()}));
    EXPECT_FALSE(window.Window());

    failing = WM_APP;
    ASSERT_TRUE(window.Create({.parent = top.Window()}));
    // The exception ends at the window procedure, and the sender gets 0 instead.
    EXPECT_EQ(window.Window().Send(WM_APP), 0);
}

TEST(Window, MayBeDeletedInsideItsOwnHandler)
{
    const TopWindow top;
    // Covers deletion during an ordinary message and during both messages that end a window.
    for (const UINT fatal : {WM_APP, WM_DESTROY, WM_NCDESTROY})
    {
        auto window = std::make_unique<ScriptedWindow>();
        window->handler = [&](const Message& message) {
            if (message.id == fatal)
                window.reset();
            return Unhandled;
        };
        ASSERT_TRUE(window->Create({.parent = top.Window()}));
        // Kept apart, as the object that knows the handle is deleted on the way.
        const WindowRef handle = window->Window();
        handle.Send(WM_APP);
        // If the object was deleted at WM_APP, the window has already gone and this call merely
        // fails.
        DestroyWindow(handle);
        EXPECT_FALSE(window);
        EXPECT_FALSE(IsWindow(handle));
    }
}

TEST(ChildWindow, SeesMessagesFirstAndForgetsAWindowThatIsGone)
{
    TopWindow top;
    // A reply of 0 swallows the "b" before the edit control sees it. Unhandled lets the other
    // characters through.
    ChildWindow edit(nullptr, [](const Message& message) {
        return message.id == WM_CHAR && message.wParam == 'b' ? Reply(0) : Unhandled;
    });
    ASSERT_TRUE(edit.Create("Edit", {.parent = top.Window(), .rect = {0, 0, 100, 20}}));
    SetFocus(edit.Window());
    TypeText("abC");
    EXPECT_EQ(edit.Window().Text(), L"aC");

    // Destroying the parent destroys the child too, and the wrapper has to notice this without
    // being told.
    top.Destroy();
    EXPECT_FALSE(edit.Window());
}

TEST(Canvas, DragRectangleLeavesNoTrace)
{
    const TopWindow top;
    const ClientCanvas canvas(top.Window());
    const RECT first{10, 10, 50, 50};
    const RECT second{20, 10, 70, 60};
    const auto changedPixels = [&] {
        int count = 0;
        // Walks an area of 80 by 80 pixels, row by row, that encloses both rectangles.
        for (int pixel = 0; pixel < 80 * 80; ++pixel)
            count += GetPixel(canvas, pixel % 80, pixel / 80) != GetSysColor(COLOR_WINDOW);
        return count;
    };
    canvas.DrawDragRect(first, {});
    canvas.DrawDragRect(second, first);
    // The second rectangle measures 50 by 50 and has a frame 2 pixels thick: 2500 - 2116 = 384
    // pixels. Half of them change, which gives 192. Traces of the first rectangle would spoil the
    // count.
    EXPECT_EQ(changedPixels(), (50 * 50 - 46 * 46) / 2);
    canvas.DrawDragRect({}, second);
    EXPECT_EQ(changedPixels(), 0);
}

TEST(Geometry, ClampsIntoBoundsAndRefusesOverflow)
{
    const RECT bounds{0, 0, 100, 50};
    // A rectangle that sticks out is moved and keeps its size: {95, 45, 105, 55} shifts by 5 to
    // {90, 40, 100, 50}. One larger than the bounds is cut down to them.
    const std::pair<RECT, RECT> cases[] = {
        {{10, 10, 20, 20}, {10, 10, 20, 20}},
        {{-5, -7, 5, 3}, {0, 0, 10, 10}},
        {{95, 45, 105, 55}, {90, 40, 100, 50}},
        {{30, 30, 500, 500}, bounds},
        {{LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX}, bounds},
    };
    for (const auto& [rect, clamped] : cases)
        EXPECT_EQ(Clamped(rect, bounds), clamped);

    // Takes a corner and a size, so the right edge is 1 + 3 and the bottom 2 + 4. A sum beyond
    // LONG_MAX gives no rectangle at all.
    EXPECT_EQ(CheckedRect(1, 2, 3, 4), (RECT{1, 2, 4, 6}));
    EXPECT_FALSE(CheckedRect(LONG_MAX, 0, 1, 1));
    EXPECT_FALSE(CheckedRect(0, 5, 1, LONG_MAX));
}

TEST(Geometry, EdgesFarApartGiveTheNearestNumberThatFits)
{
    // The second height is LONG_MAX + 1, just too large, and the third is one below LONG_MIN. Both
    // stop at the limit instead of wrapping round.
    const std::pair<RECT, SIZE> sizes[] = {
        {{-5, 10, 20, 4}, {25, -6}},
        {{LONG_MIN, -1, LONG_MAX, LONG_MAX}, {LONG_MAX, LONG_MAX}},
        {{LONG_MAX, LONG_MAX, LONG_MIN, -2}, {LONG_MIN, LONG_MIN}},
    };
    for (const auto& [rect, size] : sizes)
        EXPECT_EQ(SizeOf(rect), size) << testing::PrintToString(rect);
    EXPECT_EQ(RectAt({6, -6}, {LONG_MAX, LONG_MIN}), (RECT{6, -6, LONG_MAX, LONG_MIN}));

    // Taken relative to a corner that lies as far away as a number reaches.
    const RECT bounds{0, 0, 300, 200};
    // The origin is subtracted before the clamping. In the third case both edges end up beyond
    // LONG_MAX, yet the result is still 40 wide, so the size must not be taken from edges already
    // cut to the limit.
    const std::tuple<RECT, POINT, RECT> relative[] = {
        {{20, 30, 60, 50}, {10, 10}, {10, 20, 50, 40}},
        {{LONG_MIN, LONG_MIN, LONG_MIN + 40, LONG_MIN + 40}, {LONG_MIN, LONG_MIN}, {0, 0, 40, 40}},
        {{LONG_MAX - 40, LONG_MAX - 40, LONG_MAX, LONG_MAX}, {LONG_MIN, LONG_MIN}, {260, 160, 300, 200}},
        {{LONG_MIN, LONG_MIN + 100, LONG_MAX, LONG_MIN + 110}, {LONG_MIN, LONG_MIN}, {0, 100, 300, 110}},
        {{LONG_MIN, 0, LONG_MIN + 40, 40}, {LONG_MAX, 0}, {0, 0, 40, 40}},
    };
    for (const auto& [rect, origin, clamped] : relative)
        EXPECT_EQ(Clamped(rect, bounds, origin), clamped) << testing::PrintToString(rect);
}

TEST(Geometry, ClampsAnInvertedRectangleAsAnEmptyOneInsideTheBounds)
{
    // The system takes it as empty. It stays so, on the nearest edge or where it was already inside.
    const RECT bounds{0, 0, 300, 200};
    // Each axis is treated by itself. In the last case the left edge 60 - 10 = 50 lies beyond the
    // right edge 10, so the width collapses at 50, while the height still runs from 10 to 50.
    const std::tuple<RECT, POINT, RECT> cases[] = {
        {{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN}, {10, 10}, {300, 200, 300, 200}},
        {{LONG_MAX, 0, 0, 10}, {LONG_MIN, 0}, {300, 0, 300, 10}},
        {{20, LONG_MAX, 60, LONG_MIN}, {10, 10}, {10, 200, 50, 200}},
        {{-50, 20, -90, 10}, {0, 0}, {0, 20, 0, 20}},
        {{60, 20, 20, 60}, {10, 10}, {50, 10, 50, 50}},
    };
    for (const auto& [rect, origin, clamped] : cases)
        EXPECT_EQ(Clamped(rect, bounds, origin), clamped) << testing::PrintToString(rect);
}

TEST(Scrolling, FollowsTheRequestWithinTheRange)
{
    // Starting at 25, a line moves by 10 and a page by 40, so paging up stops at 0 instead of -15.
    // The thumb's position is the high word, and 0xFFFF counts as 65535 and not as -1, hence 90.
    const std::pair<WPARAM, int> cases[] = {
        {SB_LINEUP, 15},
        {SB_LINEDOWN, 35},
        {SB_PAGEUP, 0},
        {SB_PAGEDOWN, 65},
        {SB_TOP, 0},
        {SB_BOTTOM, 90},
        {SB_ENDSCROLL, 25},
        {MAKEWPARAM(SB_THUMBTRACK, 70), 70},
        {MAKEWPARAM(SB_THUMBPOSITION, 0xFFFF), 90},
    };
    for (const auto& [request, position] : cases)
        EXPECT_EQ(ScrolledPosition({.position = 25, .min = 0, .max = 90, .page = 40}, request), position) << request;
}

TEST(CodePage, ReplacesWhatItLacks)
{
    // Holds for a code page that has U+00E9 but lacks U+4E2D, which turns into a question mark.
    EXPECT_EQ(ToWide(ToAnsi(L"caf\u00E9 \u4E2D")), L"caf\u00E9 ?");
}

} // namespace
} // namespace qv::test
