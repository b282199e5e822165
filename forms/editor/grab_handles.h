#pragma once

#include "platform/window/geometry.h"

#include <array>

namespace qv
{

// The width of a selection frame's ring, and the side of a grab handle.
inline constexpr LONG FrameWidth = 6;

// One handle, or a mask of them.
enum GrabHandle : DWORD
{
    NoHandle = 0,
    TopLeftHandle = 1,
    TopHandle = 2,
    TopRightHandle = 4,
    RightHandle = 8,
    BottomRightHandle = 16,
    BottomHandle = 32,
    BottomLeftHandle = 64,
    LeftHandle = 128,

    LeftEdgeHandles = TopLeftHandle | LeftHandle | BottomLeftHandle,
    TopEdgeHandles = TopLeftHandle | TopHandle | TopRightHandle,
    RightEdgeHandles = TopRightHandle | RightHandle | BottomRightHandle,
    BottomEdgeHandles = BottomLeftHandle | BottomHandle | BottomRightHandle,

    // The form's top-left corner stays where it is.
    FormHandles = RightHandle | BottomRightHandle | BottomHandle,
    AllHandles = 0xFFFFFFFF
};

// Where handles overlap, in a tiny frame, the earlier one counts.
inline constexpr std::array HandlesClockwise{TopLeftHandle,     TopHandle,    TopRightHandle,   RightHandle,
                                             BottomRightHandle, BottomHandle, BottomLeftHandle, LeftHandle};

// In the client coordinates of a frame of that size.
RECT HandleRect(GrabHandle handle, SIZE frame) noexcept;
GrabHandle HitTestHandle(POINT point, SIZE frame) noexcept;

} // namespace qv
