#include "forms/viewer/scroll_ranges.h"

namespace qv::AxFormViewer
{

SIZE ScrollRanges(SIZE form, SIZE room, SIZE bars) noexcept
{
    SIZE ranges{};
    // A bar takes room, which can make the other one necessary.
    for (int pass = 0; pass < 2; ++pass)
    {
        if (form.cx > room.cx)
        {
            room.cy -= ranges.cx == 0 ? bars.cy : 0;
            ranges.cx = form.cx - room.cx;
        }
        if (form.cy > room.cy)
        {
            room.cx -= ranges.cy == 0 ? bars.cx : 0;
            ranges.cy = form.cy - room.cy;
        }
    }
    return ranges;
}

} // namespace qv::AxFormViewer
