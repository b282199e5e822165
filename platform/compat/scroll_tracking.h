#pragma once

#include "platform/window/window_ref.h"

namespace qv
{

// Ends the tracking of a scroll bar that holds the mouse as the button coming up would.
//
// Some scroll bars, told to cancel their mode, let go of the mouse but keep the memory of a thumb
// being dragged, and the next press on any scroll bar then drags a thumb. Ending the tracking the
// bar's own way leaves nothing behind. A bar that does not take the message keeps the mouse, and is
// cancelled as any other window.
inline void ReleaseScrollBarButton(WindowRef bar) noexcept
{
    if (!bar || GetCapture() != bar)
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(bar, &cursor);
    bar.Send(WM_LBUTTONUP, 0, MAKELPARAM(cursor.x, cursor.y));
}

} // namespace qv
