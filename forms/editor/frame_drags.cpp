#include "forms/editor/frame_drags.h"

#include "forms/editor/drag_geometry.h"

namespace qv::AxFormEditor
{

void FrameDrags::Cancel() noexcept
{
    m_outlines.End();
    m_dragged.clear();
}

void FrameDrags::Begin()
{
    m_dragged = m_form.Items.GetSelectedItems();
    m_selection.HideSelectionFrames();
    UpdateWindow(m_form.EditorWindow());
    if (m_dragged.empty())
        m_outlines.Begin(m_form.EditorWindow(), 1);
    else
        m_outlines.Begin(m_form.Window(), m_dragged.size());
    m_editor.BeginOperation();
}

void FrameDrags::OnMove(POINT offset)
{
    if (!m_outlines.IsActive())
        return;
    const POINT applied = BlockOffset(GetBoundingRect(m_dragged), offset, SnapGrid(), m_form.ClientRect());
    for (size_t index = 0; index < m_dragged.size(); ++index)
        m_outlines.Draw(index, Moved(m_dragged[index]->GetItemRect(), applied.x, applied.y));
}

void FrameDrags::OnResize(GrabHandle handle, POINT offset)
{
    if (!m_outlines.IsActive())
        return;
    if (!m_dragged.empty())
    {
        m_outlines.Draw(0, ResizedItem(m_dragged[0]->GetItemRect(), handle, offset, SnapGrid(), m_form.ClientRect()));
        return;
    }
    const RECT form = m_form.Window().RectIn(m_form.EditorWindow());
    const SIZE size = ResizedForm(SizeOf(form), handle, offset, SnapGrid(), GetBoundingRect(m_form.Items.All()));
    m_outlines.Draw(0, RectAt(TopLeft(form), size));
}

void FrameDrags::End()
{
    if (!m_outlines.IsActive())
        return;
    const ItemVector items = std::exchange(m_dragged, {});
    const std::vector<RECT> outlines = m_outlines.End();
    m_editor.EndOperation([&] {
        for (size_t index = 0; index < outlines.size(); ++index)
        {
            if (outlines[index] == RECT{})
                continue;
            if (items.empty())
                m_editor.SetFormSize(SizeOf(outlines[index]));
            else
                items[index]->HostWindow.Window().Place(outlines[index]);
        }
    });
}

SIZE FrameDrags::SnapGrid() const noexcept
{
    const bool snaps = m_form.FormWindow.GetGridVisible() && GetKeyState(VK_MENU) >= 0;
    return snaps ? m_form.FormWindow.GetGridSize() : NoGrid;
}

} // namespace qv::AxFormEditor
