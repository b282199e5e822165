#include "forms/editor/drag_outlines.h"

#include "platform/window/canvas.h"

namespace qv::AxFormEditor
{

void DragOutlines::Begin(WindowRef surface, size_t count)
{
    m_outlines.assign(count, RECT{});
    m_surface = surface;
    // Painting that came later would wipe out parts of an outline, and erasing would then draw them.
    UpdateWindow(surface);
    m_surface.SetStyle(WS_CLIPCHILDREN, false);
}

void DragOutlines::Draw(size_t index, const RECT& outline)
{
    ClientCanvas(m_surface).DrawDragRect(outline, m_outlines.at(index));
    m_outlines[index] = outline;
}

std::vector<RECT> DragOutlines::End() noexcept
{
    const WindowRef surface = std::exchange(m_surface, nullptr);
    for (const RECT& outline : m_outlines)
        NoThrow([&] { ClientCanvas(surface).DrawDragRect({}, outline); });
    surface.SetStyle(WS_CLIPCHILDREN, true);
    return std::exchange(m_outlines, {});
}

} // namespace qv::AxFormEditor
