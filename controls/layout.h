#pragma once

#include "platform/window/geometry.h"

#include "qv_control_pack.h"

#include <algorithm>

// Where things go inside a control.
namespace qv
{

// All zero when there is no room for the margin.
constexpr RECT Inset(const RECT& rect, LONG margin) noexcept
{
    return std::min(Width(rect), Height(rect)) < 2 * margin ? RECT{} : Inflated(rect, -margin, -margin);
}

// How far to move something that leaves `slack` unused, to the start (0), middle (1) or end (2).
constexpr LONG AlignedOffset(LONG slack, int place) noexcept
{
    return slack * place / 2;
}

// A picture that is larger than the area reaches beyond it.
constexpr RECT PictureRect(const RECT& area, SIZE picture, qvcpPictureAlign align) noexcept
{
    constexpr int columns = 3;
    return Moved(RectAt(TopLeft(area), picture), AlignedOffset(Width(area) - picture.cx, align % columns),
                 AlignedOffset(Height(area) - picture.cy, align / columns));
}

// One line of text, centred vertically. One that is too wide starts at the left and is cut at the right.
constexpr RECT TextRect(const RECT& area, SIZE text, qvcpTextAlign align) noexcept
{
    text.cx = std::min(text.cx, Width(area));
    return Moved(RectAt(TopLeft(area), text), AlignedOffset(Width(area) - text.cx, align),
                 (Height(area) - text.cy) / 2);
}

} // namespace qv
