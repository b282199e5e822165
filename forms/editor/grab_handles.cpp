#include "forms/editor/grab_handles.h"

namespace qv
{

RECT HandleRect(GrabHandle handle, SIZE frame) noexcept
{
    const auto along = [&](LONG length, GrabHandle atStart, GrabHandle atEnd) -> LONG {
        const LONG last = length - FrameWidth;
        if (handle & atStart)
            return 0;
        return handle & atEnd ? last : last / 2;
    };
    return RectAt(
        {along(frame.cx, LeftEdgeHandles, RightEdgeHandles), along(frame.cy, TopEdgeHandles, BottomEdgeHandles)},
        {FrameWidth, FrameWidth});
}

GrabHandle HitTestHandle(POINT point, SIZE frame) noexcept
{
    for (const GrabHandle handle : HandlesClockwise)
    {
        if (const RECT square = HandleRect(handle, frame); PtInRect(&square, point))
            return handle;
    }
    return NoHandle;
}

} // namespace qv
