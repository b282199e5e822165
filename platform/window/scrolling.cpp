#include "platform/window/scrolling.h"

#include <algorithm>

namespace qv
{
namespace
{

constexpr int LineStep = 10;

int RequestedPosition(const ScrollState& state, WPARAM request) noexcept
{
    switch (LOWORD(request))
    {
    case SB_LINEUP:
        return state.position - LineStep;
    case SB_LINEDOWN:
        return state.position + LineStep;
    case SB_PAGEUP:
        return state.position - state.page;
    case SB_PAGEDOWN:
        return state.position + state.page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return HIWORD(request);
    case SB_TOP:
        return state.min;
    case SB_BOTTOM:
        return state.max;
    default:
        return state.position;
    }
}

} // namespace

int ScrolledPosition(const ScrollState& state, WPARAM request) noexcept
{
    return std::max(std::min(RequestedPosition(state, request), state.max), state.min);
}

void ScrollContent(WindowRef window, int bar, WPARAM request, WindowRef content, int margin)
{
    const RECT client = window.ClientRect();
    ScrollState state{GetScrollPos(window, bar), 0, 0, bar == SB_HORZ ? Width(client) : Height(client)};
    GetScrollRange(window, bar, &state.min, &state.max);

    const int position = ScrolledPosition(state, request);
    SetScrollPos(window, bar, position, TRUE);

    POINT corner = TopLeft(content.RectIn(window));
    (bar == SB_HORZ ? corner.x : corner.y) = margin - position;
    content.MoveTo(corner);
}

} // namespace qv
