#pragma once

#include "platform/com/stock_types.h"

#include <algorithm>
#include <cstdint>

namespace qv
{

// The values of a scroll bar, and where they lie on the fixed scale of its window. Both conversions
// are exact but for truncating, so the ends of the one are the ends of the other.
struct ScrollRange
{
    static constexpr int LastThumbPosition = 10'000;

    // The bounds may come in either order.
    constexpr ScrollRange(LONG one, LONG other) noexcept : low(std::min(one, other)), high(std::max(one, other)) {}

    constexpr LONG Nearest(LONG value) const noexcept { return std::clamp(value, low, high); }
    constexpr bool Contains(LONG value) const noexcept { return Nearest(value) == value; }

    constexpr int ThumbPosition(LONG value) const noexcept
    {
        return low == high ? 0 : static_cast<int>(std::int64_t{value - low} * LastThumbPosition / (high - low));
    }

    constexpr LONG ValueAt(int thumbPosition) const noexcept
    {
        const std::int64_t scaled = std::int64_t{low} * LastThumbPosition + std::int64_t{high - low} * thumbPosition;
        return static_cast<LONG>(scaled / LastThumbPosition);
    }

    LONG low;
    LONG high;
};

} // namespace qv
