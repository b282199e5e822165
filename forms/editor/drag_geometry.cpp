/*
 * Works out where a mouse drag takes a block of items, the edges of one item or the form itself.
 * The functions are plain calculations on the rectangle or size they are given and the whole
 * distance dragged, so rounding to the grid does not add up from one mouse move to the next.
 */
#include "forms/editor/drag_geometry.h"

#include <algorithm>

namespace qv
{

POINT BlockOffset(const RECT& block, POINT offset, SIZE grid, const RECT& form) noexcept
{
    // Inside the form, a left edge of 10, a drag of 5 and a grid step of 8 take the corner from 15
    // to 8, so the offset returned is -2.
    const POINT corner = SnapToGrid({block.left + offset.x, block.top + offset.y}, grid);
    const RECT placed = Clamped(RectAt(corner, SizeOf(block)), form);
    return {placed.left - block.left, placed.top - block.top};
}

RECT ResizedItem(RECT item, GrabHandle handle, POINT offset, SIZE grid, const RECT& form) noexcept
{
    const auto dragged = [&](LONG x, LONG y) { return SnapToGrid({x + offset.x, y + offset.y}, grid); };
    const auto moveEdge = [&](GrabHandle holders, LONG& edge, LONG position) {
        if (!(handle & holders))
            return;
        edge = position;
        item = Intersection(item, form);
    };
    // Later edges are worked out from the item as the earlier ones left it.
    moveEdge(LeftEdgeHandles, item.left, std::min(dragged(item.left, item.top).x, item.right - MinItemSize));
    moveEdge(TopEdgeHandles, item.top, std::min(dragged(item.left, item.top).y, item.bottom - MinItemSize));
    moveEdge(RightEdgeHandles, item.right, std::max(dragged(item.right, item.bottom).x, item.left + MinItemSize));
    moveEdge(BottomEdgeHandles, item.bottom, std::max(dragged(item.right, item.bottom).y, item.top + MinItemSize));
    return item;
}

SIZE ResizedForm(SIZE form, GrabHandle handle, POINT offset, SIZE grid, const RECT& items) noexcept
{
    const POINT corner = SnapToGrid(
        {form.cx + (handle & RightEdgeHandles ? offset.x : 0), form.cy + (handle & BottomEdgeHandles ? offset.y : 0)},
        grid);
    const auto limited = [](LONG length, LONG needed) {
        // What the items need counts even above the maximum: if they reach 2600, a length of 2400
        // becomes 2600.
        return std::max({std::min(length, MaxFormSize), needed, MinFormSize});
    };
    return {limited(corner.x, items.right), limited(corner.y, items.bottom)};
}

RECT Spanned(POINT a, POINT b) noexcept
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace qv
