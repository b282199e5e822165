/*
 * Checks the editor's drag geometry and naming functions with plain numbers, without opening a
 * window. The drag tests run a table of inputs and expected results through one function each, on
 * a form of 250 by 200 and mostly a grid of 8. Their values are chosen so that the order of
 * snapping and limiting shows in the result. The naming tests pass short strings, and a callback
 * that says which names are free.
 */
#include "forms/editor/drag_geometry.h"
#include "forms/editor/naming.h"
#include "tests/support/desktop.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

using namespace AxFormEditor;

constexpr RECT Form{0, 0, 250, 200};
constexpr SIZE Grid{8, 8};

TEST(GrabHandles, LieAtTheCornersAndInTheMiddleOfEachSide)
{
    constexpr SIZE frame{21, 16};
    constexpr POINT corners[] = {{0, 0}, {7, 0}, {15, 0}, {15, 5}, {15, 10}, {7, 10}, {0, 10}, {0, 5}};
    for (size_t index = 0; index < std::size(corners); ++index)
        EXPECT_EQ(HandleRect(HandlesClockwise[index], frame), RectAt(corners[index], {6, 6})) << index;

    // Each handle is 6 by 6, so the corner handle covers 0 to 5 and overlaps the left one, which
    // starts at y = 5. The corner wins at (5, 5). At x = 6 there is a gap before the top handle,
    // which starts at 7.
    EXPECT_EQ(HitTestHandle({5, 5}, frame), TopLeftHandle);
    EXPECT_EQ(HitTestHandle({5, 6}, frame), LeftHandle);
    EXPECT_EQ(HitTestHandle({6, 0}, frame), NoHandle);
}

TEST(DragGeometry, ABlockSnapsByItsCornerAndStaysInTheForm)
{
    constexpr RECT block{10, 10, 60, 40};
    // The moved corner is rounded down to the grid, not the offset: 10 + 13 = 23 becomes 16, which
    // leaves 6. The form's limit applies after that: 200 - 30 = 170 is no multiple of 8, yet it
    // gives 160.
    const struct
    {
        POINT offset;
        SIZE grid;
        POINT applied;
    } cases[] = {
        {{13, 14}, Grid, {6, 14}},    {{13, 14}, {5, 7}, {10, 11}},         {{13, -3}, NoGrid, {13, -3}},
        {{0, 0}, Grid, {-2, -2}},     {{-100, -15}, Grid, {-10, -10}},      {{900, 900}, Grid, {190, 160}},
        {{900, 0}, NoGrid, {190, 0}}, {{90, 90}, {LONG_MAX, 1}, {-10, 90}},
    };
    for (const auto& [offset, grid, applied] : cases)
        EXPECT_EQ(BlockOffset(block, offset, grid, Form), applied) << offset.x << ", " << offset.y;
}

TEST(DragGeometry, AHandleMovesOnlyItsOwnEdges)
{
    constexpr RECT item{42, 42, 82, 82};
    // Only the dragged edge snaps: 42 - 9 = 33 becomes 32. An item keeps at least 10 each way, so
    // a left edge dragged to 77 stops at 72.
    const struct
    {
        GrabHandle handle;
        POINT offset;
        SIZE grid;
        RECT resized;
    } cases[] = {
        {TopLeftHandle, {-9, -20}, Grid, {32, 16, 82, 82}},   {TopHandle, {-9, -20}, Grid, {42, 16, 82, 82}},
        {TopRightHandle, {9, -20}, Grid, {42, 16, 88, 82}},   {RightHandle, {9, -20}, NoGrid, {42, 42, 91, 82}},
        {BottomRightHandle, {9, 20}, Grid, {42, 42, 88, 96}}, {BottomHandle, {9, 20}, Grid, {42, 42, 82, 96}},
        {BottomLeftHandle, {9, 20}, Grid, {48, 42, 82, 96}},  {LeftHandle, {35, 20}, NoGrid, {72, 42, 82, 82}},
        {TopLeftHandle, {500, 500}, Grid, {72, 72, 82, 82}},  {BottomRightHandle, {-500, -500}, Grid, {42, 42, 52, 52}},
        {TopLeftHandle, {-500, -500}, Grid, {0, 0, 82, 82}},  {BottomRightHandle, {500, 500}, Grid, {42, 42, 250, 200}},
    };
    for (const auto& [handle, offset, grid, resized] : cases)
        EXPECT_EQ(ResizedItem(item, handle, offset, grid, Form), resized) << handle;
    // An item that lies wholly beyond the form's right edge has no valid size in it, and the
    // result is an empty rectangle.
    EXPECT_EQ(ResizedItem({300, 0, 340, 40}, RightHandle, {8, 0}, Grid, Form), RECT{});
}

TEST(DragGeometry, TheFormKeepsItsLimitsAndItsItems)
{
    // The limits of 50 and 2500 are not snapped. An item that reaches to 123 holds the width
    // there, while its bottom at 45 gives way to the minimum of 50.
    const struct
    {
        GrabHandle handle;
        POINT offset;
        SIZE grid;
        RECT items;
        SIZE size;
    } cases[] = {
        {RightHandle, {21, 50}, NoGrid, {}, {271, 200}},
        // The whole corner snaps, so the side that is not dragged may change too.
        {BottomHandle, {21, 50}, Grid, {}, {248, 248}},
        {BottomRightHandle, {-900, -900}, Grid, {}, {50, 50}},
        {BottomRightHandle, {-900, -900}, Grid, {10, 10, 123, 45}, {123, 50}},
        {BottomRightHandle, {9000, 9000}, Grid, {}, {2500, 2500}},
    };
    for (const auto& [handle, offset, grid, items, size] : cases)
        EXPECT_EQ(ResizedForm(SizeOf(Form), handle, offset, grid, items), size) << size.cx;
}

TEST(Naming, NamesAreIdentifiers)
{
    for (const auto name : {L"a", L"_", L"Text_1", L"\u00C4rger"})
        EXPECT_TRUE(IsValidName(name)) << name;
    for (const auto name : {L"", L"1a", L"a b", L"a.b", L"a-"})
        EXPECT_FALSE(IsValidName(name)) << name;
}

TEST(Naming, ADefaultNameIsMadeOfWhatTheTypeNameOffers)
{
    // Object1 counts as taken although the case differs, so the numbering below goes on to 2.
    const auto isAvailable = [](const std::wstring& name) { return !IsSameName(name, L"OBJECT1"); };
    EXPECT_EQ(MakeDefaultName(L"Text Box (v_2)", isAvailable), L"TextBoxv_21");
    // Without a usable character, or with a digit in front, the type name is dropped for "Object".
    for (const auto userType : {L"", L"+-", L" 3D Chart"})
        EXPECT_EQ(MakeDefaultName(userType, isAvailable), L"Object2") << userType;
}

} // namespace
} // namespace qv::test
