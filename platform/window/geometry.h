#pragma once

#include "platform/com/stock_types.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <span>

// Beside the types themselves, so that the standard algorithms find them too.
constexpr bool operator==(const POINT& a, const POINT& b) noexcept
{
    return a.x == b.x && a.y == b.y;
}

constexpr bool operator==(const SIZE& a, const SIZE& b) noexcept
{
    return a.cx == b.cx && a.cy == b.cy;
}

constexpr bool operator==(const RECT& a, const RECT& b) noexcept
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace qv
{

// The nearest that a LONG holds. The edges of a rectangle from a file may lie further apart than that.
constexpr LONG Saturated(std::int64_t value) noexcept
{
    constexpr std::int64_t low = LONG_MIN;
    constexpr std::int64_t high = LONG_MAX;
    return static_cast<LONG>(value < low ? low : value > high ? high : value);
}

constexpr LONG Width(const RECT& rect) noexcept
{
    return Saturated(std::int64_t{rect.right} - rect.left);
}

constexpr LONG Height(const RECT& rect) noexcept
{
    return Saturated(std::int64_t{rect.bottom} - rect.top);
}

constexpr SIZE SizeOf(const RECT& rect) noexcept
{
    return {Width(rect), Height(rect)};
}

constexpr POINT TopLeft(const RECT& rect) noexcept
{
    return {rect.left, rect.top};
}

constexpr RECT RectAt(POINT corner, SIZE size) noexcept
{
    return {corner.x, corner.y, Saturated(std::int64_t{corner.x} + size.cx),
            Saturated(std::int64_t{corner.y} + size.cy)};
}

// For numbers from outside: nothing when an edge would not fit in 32 bits.
std::optional<RECT> CheckedRect(LONG left, LONG top, LONG width, LONG height) noexcept;

constexpr RECT Moved(const RECT& rect, LONG dx, LONG dy) noexcept
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

constexpr RECT Inflated(const RECT& rect, LONG dx, LONG dy) noexcept
{
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

// All zero when the two have nothing in common.
RECT Intersection(const RECT& a, const RECT& b) noexcept;

// The smallest that holds all those that are not empty. All zero when there are none.
RECT BoundingRect(std::span<const RECT> rects) noexcept;

// An empty rectangle lies inside nothing, unless it is all zero.
inline bool LiesInside(const RECT& rect, const RECT& bounds) noexcept
{
    return Intersection(rect, bounds) == rect;
}

// Cut to the size of the bounds where it is larger, then shifted into them; an inverted one comes out empty.
// With an origin, the rectangle is first taken relative to it, however far apart the two lie.
RECT Clamped(const RECT& rect, const RECT& bounds, POINT origin = {}) noexcept;

// The point that a mouse message carries.
constexpr POINT PointOf(LPARAM packed) noexcept
{
    return {static_cast<SHORT>(LOWORD(packed)), static_cast<SHORT>(HIWORD(packed))};
}

// Between the screen's pixels and OLE's hundredths of a millimetre.
SIZE PixelsToHimetric(SIZE pixels) noexcept;
SIZE HimetricToPixels(SIZE himetric) noexcept;

// The same for the pixels of a given device.
SIZE HimetricToPixels(SIZE himetric, HDC device) noexcept;

} // namespace qv
