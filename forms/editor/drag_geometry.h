#pragma once

#include "forms/editor/grab_handles.h"

#include <algorithm>

// Where a drag leads. `form` is the form's client rectangle, `offset` the whole distance dragged.
namespace qv
{

inline constexpr LONG MinItemSize = 10;
inline constexpr LONG MinFormSize = 50;
inline constexpr LONG MaxFormSize = 2500;

constexpr SIZE LimitedFormSize(SIZE size) noexcept
{
    return {std::clamp(size.cx, MinFormSize, MaxFormSize), std::clamp(size.cy, MinFormSize, MaxFormSize)};
}

// The grid that leaves every point where it is.
inline constexpr SIZE NoGrid{1, 1};

// Towards zero.
constexpr POINT SnapToGrid(POINT point, SIZE grid) noexcept
{
    return {point.x / grid.cx * grid.cx, point.y / grid.cy * grid.cy};
}

// How far a block really moves: its top-left corner lands on the grid, and it stays in the form.
POINT BlockOffset(const RECT& block, POINT offset, SIZE grid, const RECT& form) noexcept;

// Each edge that the handle holds snaps by itself. All zero when nothing is left inside the form.
RECT ResizedItem(RECT item, GrabHandle handle, POINT offset, SIZE grid, const RECT& form) noexcept;

// Never too small for `items`, the bounding rectangle of all that is on the form.
SIZE ResizedForm(SIZE form, GrabHandle handle, POINT offset, SIZE grid, const RECT& items) noexcept;

// The rectangle between two opposite corners.
RECT Spanned(POINT a, POINT b) noexcept;

} // namespace qv
