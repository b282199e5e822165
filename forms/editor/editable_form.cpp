#include "forms/editor/editable_form.h"

#include "forms/editor/drag_geometry.h"

#include <cstdint>

namespace qv
{
namespace
{

constexpr LONG MaxBandHeight = 24;

} // namespace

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
    if (GridVisible && !IsRectEmpty(&area))
        DrawGrid(canvas, area);
    else
        canvas.Fill(area);
}

// A fine grid has too many dots to set them one by one. One is set, multiplied into a band as wide as
// the area, and the band is copied down the area. Of a coarse grid the band holds just one row.
void CEditableForm::DrawGrid(const Canvas& canvas, const RECT& area) const
{
    const bool fine = m_grid.cy <= MaxBandHeight;
    const POINT first = SnapToGrid(TopLeft(area), m_grid);
    const SIZE size{area.right - first.x, fine ? MaxBandHeight / m_grid.cy * m_grid.cy : 1};

    const OffScreenCanvas band(canvas, RectAt({}, size));
    band.Fill(RectAt({}, size), GetColors().back);
    SetPixelV(band, 0, 0, GetTextColor(canvas));
    for (LONG done = m_grid.cx; done < size.cx; done *= 2)
        BitBlt(band, done, 0, done, 1, band, 0, 0, SRCCOPY);
    for (LONG done = m_grid.cy; done < size.cy; done *= 2)
        BitBlt(band, 0, done, size.cx, done, band, 0, 0, SRCCOPY);

    if (!fine)
        canvas.Fill(area);
    // The step has no upper limit, hence the wide counter.
    for (std::int64_t y = first.y; y < area.bottom; y += fine ? size.cy : m_grid.cy)
        BitBlt(canvas, first.x, static_cast<int>(y), size.cx, size.cy, band, 0, 0, SRCCOPY);
}

} // namespace qv
