/*
 * Tests the arranging of items at two levels. The first tests call the layout functions directly
 * with rectangles and a form, and expect new rectangles in the same order. The last one runs the
 * editor's commands on real items, which adds the number of items that must be selected, the undo
 * level and the frames. There each command has to start from the same layout, so it is undone
 * before the next.
 */
#include "forms/editor/layout.h"

#include "tests/forms/editor/editor_fixture.h"

#include <algorithm>
#include <map>

namespace qv::test
{
namespace
{

using namespace AxFormEditor;

constexpr RECT Form{0, 0, 250, 200};

// Takes a size where RECT has far edges: At(240, 190) ends at 250, 200, the form's corner.
RECT At(LONG left, LONG top, LONG width = 10, LONG height = 10)
{
    return RectAt({left, top}, {width, height});
}

TEST(Layout, ABlockStopsAtTheFormsEdgeAsAWhole)
{
    // The first item touches the left edge and the second the right and bottom ones, so one
    // blocked item holds back the other. Only upwards do both have room.
    const Rects items{At(0, 5), At(240, 190)};
    for (const Edge edge : {Edge::Left, Edge::Right, Edge::Bottom})
        EXPECT_EQ(Nudged(items, edge, Form), items);
    EXPECT_EQ(Nudged(items, Edge::Top, Form), (Rects{At(0, 4), At(240, 189)}));
}

TEST(Layout, CentringRoundsDown)
{
    // (250 - 51) / 2 is 99.5 and becomes 99; (200 - 50) / 2 is exactly 75.
    EXPECT_EQ(CenteredInForm(Rects{At(3, 4, 51, 50)}, Axes::Both, Form), Rects{At(99, 75, 51, 50)});
}

TEST(Layout, SizingBothWaysTakesOneItemsShapeAndStaysInTheForm)
{
    // Size is judged by area when both axes count: 30 x 20 = 600 beats 10 x 40 = 400, although it
    // is less tall. In the last case the width of 60 would take the item at 235 to 295, so it is
    // moved back to 190.
    const std::tuple<decltype(&SizedToLargest), Axes, Rects, Rects> cases[] = {
        {SizedToLargest, Axes::Both, {At(0, 0, 10, 40), At(0, 0, 30, 20)}, {At(0, 0, 30, 20), At(0, 0, 30, 20)}},
        {SizedToSmallest, Axes::Both, {At(0, 0, 30, 20), At(0, 0, 10, 40)}, {At(0, 0, 10, 40), At(0, 0, 10, 40)}},
        // Of equal areas the first counts.
        {SizedToLargest, Axes::Both, {At(0, 0, 10, 40), At(0, 0, 20, 20)}, {At(0, 0, 10, 40), At(0, 0, 10, 40)}},
        {SizedToSmallest, Axes::Both, {At(0, 0, 10, 40), At(0, 0, 20, 20)}, {At(0, 0, 10, 40), At(0, 0, 10, 40)}},
        {SizedToLargest, Axes::Horizontal, {At(235, 0), At(0, 0, 60, 20)}, {At(190, 0, 60, 10), At(0, 0, 60, 20)}},
    };
    for (const auto& [command, axes, before, after] : cases)
        EXPECT_EQ(command(before, axes, Form), after);
}

TEST(Layout, SpacingSpreadsEdgesInTheirOwnOrder)
{
    // Left edges 0, 10, 50 and 100 are spread evenly between the outer two, a third of 100 apart
    // and rounded down: 0, 33, 66, 100.
    EXPECT_EQ(SpacedHorizontally(Rects{At(100, 1), At(50, 2), At(0, 3), At(10, 4)}, Form),
              (Rects{At(100, 1), At(66, 2), At(0, 3), At(33, 4)}));
    // Equal edges keep their tab order, and a tall item is held inside the form.
    EXPECT_EQ(SpacedVertically(Rects{At(1, 0), At(2, 0, 10, 150), At(3, 190)}, Form),
              (Rects{At(1, 0), At(2, 50, 10, 150), At(3, 190)}));
}

using LayoutCommands = EditorFixture;

TEST_F(LayoutCommands, EachNeedsEnoughItemsArrangesThemAndCanBeUndone)
{
    // Centring moves the block as a whole. It spans 20 to 130, which centred starts at 70, so the
    // second item goes from 30 to 80.
    const Rects start{At(20, 30, 20, 50), At(30, 40, 60, 20), At(100, 110, 30, 30)};
    struct Case
    {
        HRESULT (STDMETHODCALLTYPE IFormEditor2::*command)();
        size_t needs;
        RECT second;
    };
    const Case cases[] = {
        {&IFormEditor2::MoveLeft, 1, At(29, 40, 60, 20)},
        {&IFormEditor2::MoveRight, 1, At(31, 40, 60, 20)},
        {&IFormEditor2::MoveUp, 1, At(30, 39, 60, 20)},
        {&IFormEditor2::MoveDown, 1, At(30, 41, 60, 20)},
        {&IFormEditor2::AlignLeft, 2, At(20, 40, 60, 20)},
        {&IFormEditor2::AlignRight, 2, At(70, 40, 60, 20)},
        {&IFormEditor2::AlignTop, 2, At(30, 30, 60, 20)},
        {&IFormEditor2::AlignBottom, 2, At(30, 120, 60, 20)},
        {&IFormEditor2::FormAlignHCenter, 1, At(80, 40, 60, 20)},
        {&IFormEditor2::FormAlignVCenter, 1, At(30, 55, 60, 20)},
        {&IFormEditor2::FormAlignBoth, 1, At(80, 55, 60, 20)},
        {&IFormEditor2::SizeWidthToLargest, 2, At(30, 40, 60, 20)},
        {&IFormEditor2::SizeHeightToLargest, 2, At(30, 40, 60, 50)},
        {&IFormEditor2::SizeToLargest, 2, At(30, 40, 60, 20)},
        {&IFormEditor2::SizeWidthToSmallest, 2, At(30, 40, 20, 20)},
        {&IFormEditor2::SizeHeightToSmallest, 2, At(30, 40, 60, 20)},
        {&IFormEditor2::SizeToSmallest, 2, At(30, 40, 30, 30)},
        {&IFormEditor2::SpaceHorizontally, 3, At(60, 40, 60, 20)},
        {&IFormEditor2::SpaceVertically, 3, At(30, 70, 60, 20)},
    };
    // Where the second item is the model, it is the first that shows what was done.
    const std::map<size_t, RECT> firsts{{11, At(20, 30, 60, 50)}, {13, At(20, 30, 60, 20)}, {15, At(20, 30, 20, 20)}};
    for (const RECT& rect : start)
        Insert(rect);

    for (size_t index = 0; const auto& [command, needs, second] : cases)
    {
        SCOPED_TRACE(index);
        editor->SelectNone();
        // Runs the command with too few items before each one is added, so it must fail for every
        // count below the need and succeed at exactly that count.
        for (size_t selected = 0; selected < needs; ++selected)
        {
            EXPECT_EQ((editor.Get()->*command)(), E_FAIL);
            editor->SelectItem(ControlAt(selected).Get(), VARIANT_TRUE);
        }
        EXPECT_EQ((editor.Get()->*command)(), S_OK);
        editor->Undo();

        editor->SelectAll();
        EXPECT_EQ((editor.Get()->*command)(), S_OK);
        EXPECT_EQ(ItemRects()[1], second);
        // The keys of firsts are row numbers in cases, so adding or moving a row there means
        // renumbering them.
        if (const auto first = firsts.find(index++); first != firsts.end())
        {
            EXPECT_EQ(ItemRects()[0], first->second);
        }
        // The frames may be listed in another order than the items.
        EXPECT_TRUE(std::ranges::is_permutation(FramedRects(), ItemRects()));
        editor->Undo();
        // Stops the test here, since a layout that was not restored would spoil every later row.
        ASSERT_EQ(ItemRects(), start);
    }
}

} // namespace
} // namespace qv::test
