#include "platform/window/geometry.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace qv
{
namespace
{

constexpr int HimetricPerInch = 2540;

SIZE PixelsPerInch(HDC device) noexcept
{
    return {GetDeviceCaps(device, LOGPIXELSX), GetDeviceCaps(device, LOGPIXELSY)};
}

// A process sees one screen resolution for as long as it runs.
SIZE ScreenPixelsPerInch() noexcept
{
    static const SIZE resolution = [] {
        const HDC screen = GetDC(nullptr);
        const SIZE measured = PixelsPerInch(screen);
        ReleaseDC(nullptr, screen);
        return measured;
    }();
    return resolution;
}

SIZE Scaled(SIZE size, SIZE to, SIZE from) noexcept
{
    return {MulDiv(size.cx, to.cx, from.cx), MulDiv(size.cy, to.cy, from.cy)};
}

// One axis of Clamped, in 64 bits because the rectangle may come from a damaged file. An inverted span is
// empty, as the system takes it, so that its start too is brought inside.
std::pair<LONG, LONG> ClampedSpan(std::int64_t start, std::int64_t end, std::int64_t low, std::int64_t high) noexcept
{
    const std::int64_t length = std::max<std::int64_t>(std::min(end - start, high - low), 0);
    start = std::min(std::max(start, low), high - length);
    return {Saturated(start), Saturated(start + length)};
}

} // namespace

std::optional<RECT> CheckedRect(LONG left, LONG top, LONG width, LONG height) noexcept
{
    if (!std::in_range<LONG>(std::int64_t{left} + width) || !std::in_range<LONG>(std::int64_t{top} + height))
        return std::nullopt;
    return RectAt({left, top}, {width, height});
}

RECT Intersection(const RECT& a, const RECT& b) noexcept
{
    RECT common{};
    IntersectRect(&common, &a, &b);
    return common;
}

RECT BoundingRect(std::span<const RECT> rects) noexcept
{
    RECT bounds{};
    for (const RECT& rect : rects)
        UnionRect(&bounds, &bounds, &rect);
    return bounds;
}

RECT Clamped(const RECT& rect, const RECT& bounds, POINT origin) noexcept
{
    const std::int64_t dx = origin.x;
    const std::int64_t dy = origin.y;
    const auto [left, right] = ClampedSpan(rect.left - dx, rect.right - dx, bounds.left, bounds.right);
    const auto [top, bottom] = ClampedSpan(rect.top - dy, rect.bottom - dy, bounds.top, bounds.bottom);
    return {left, top, right, bottom};
}

SIZE PixelsToHimetric(SIZE pixels) noexcept
{
    return Scaled(pixels, {HimetricPerInch, HimetricPerInch}, ScreenPixelsPerInch());
}

SIZE HimetricToPixels(SIZE himetric) noexcept
{
    return Scaled(himetric, ScreenPixelsPerInch(), {HimetricPerInch, HimetricPerInch});
}

SIZE HimetricToPixels(SIZE himetric, HDC device) noexcept
{
    return Scaled(himetric, PixelsPerInch(device), {HimetricPerInch, HimetricPerInch});
}

} // namespace qv
