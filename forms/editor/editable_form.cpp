#include "forms/editor/editable_form.h"

#include "forms/editor/drag_geometry.h"

#include <cstdint>

namespace qv
{

bool CEditableForm::Create(HWND parent, POINT corner) noexcept
{
    return WindowObject::Create({.parent = parent,
                                 .rect = RectAt(corner, m_size),
                                 .name = "EditableForm",
                                 .style = WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_CLIPCHILDREN,
                                 .exStyle = WS_EX_CONTROLPARENT});
}

void CEditableForm::SetSize(SIZE size) noexcept
{
    if (std::exchange(m_size, size) != size)
        Window().Resize(size);
}

void CEditableForm::OnPaint(const Canvas& canvas) const
{
    RECT area{};
    GetClipBox(canvas, &area);
    canvas.Fill(area);
    if (GridVisible && !IsRectEmpty(&area))
        DrawGrid(canvas, area);
}

// One row of dots is drawn and then copied: a fine grid has too many to set them one by one.
void CEditableForm::DrawGrid(const Canvas& canvas, const RECT& area) const
{
    const POINT first = SnapToGrid(TopLeft(area), m_grid);
    const RECT rowArea{area.left, 0, area.right, 1};
    const OffScreenCanvas row(canvas, rowArea);
    row.Fill(rowArea, GetColors().back);

    // The steps have no upper limit, hence the wide counters.
    const COLORREF dot = GetTextColor(canvas);
    for (std::int64_t x = first.x; x < area.right; x += m_grid.cx)
        SetPixelV(row, static_cast<int>(x), 0, dot);
    for (std::int64_t y = first.y; y < area.bottom; y += m_grid.cy)
        BitBlt(canvas, area.left, static_cast<int>(y), Width(area), 1, row, area.left, 0, SRCCOPY);
}

} // namespace qv
