#pragma once

#include "platform/window/window_ref.h"

namespace qv
{

struct ScrollState
{
    int position;
    int min;
    int max;
    int page;
};

// Where a WM_HSCROLL or WM_VSCROLL request leads, kept within the range. A line is ten pixels.
int ScrolledPosition(const ScrollState& state, WPARAM request) noexcept;

// Carries out such a request on a window's own bar (SB_HORZ or SB_VERT), a page being its client
// area, and moves `content`, a child that stands at `margin` when the bar is at 0, to match.
void ScrollContent(WindowRef window, int bar, WPARAM request, WindowRef content, int margin);

} // namespace qv
