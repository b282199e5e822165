#include "forms/editor/colored_window.h"

#include "forms/foundation/shared_handlers.h"

namespace qv
{

void ColoredWindow::SetColors(FormColors colors) noexcept
{
    SetShown(m_colors, colors);
}

Reply ColoredWindow::OnMessage(const Message& message)
{
    if (message.id == WM_ERASEBKGND)
        return OnEraseBackground();
    if (message.id != WM_PAINT)
        return Unhandled;
    const PaintScope paint(Window());
    paint.UseColors(m_colors.back, m_colors.fore);
    OnPaint(paint);
    return 0;
}

} // namespace qv
