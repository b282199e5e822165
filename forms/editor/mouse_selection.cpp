#include "forms/editor/mouse_selection.h"

#include "forms/editor/drag_geometry.h"

namespace qv::AxFormEditor
{

void MouseSelection::OnLButtonDown(WPARAM keys, POINT point)
{
    const CFormEditorState saved = m_editor.GetState();
    if (saved.busy)
        return;
    if (keys & MK_CONTROL)
        m_selection.HideFormFrame();
    else
        m_selection.Clear();

    if (const ItemPtr item = m_form.Items.ItemFromPoint(m_form.EditorToForm(point)))
    {
        // The same press may go on to drag the item.
        m_selection.AddToSelection(item);
        item->SelectionFrame.BeginDrag();
    }
    else
    {
        BeginBand(point);
    }
    m_editor.NotifyStateChange(saved);
}

void MouseSelection::OnMouseMove(POINT point)
{
    if (m_band.IsActive())
        m_band.Draw(0, Spanned(BandAnchor, point));
}

void MouseSelection::OnLButtonUp()
{
    if (!m_band.IsActive())
        return;
    const CFormEditorState saved = m_editor.GetState();
    const RECT band = m_band.End().front();
    // Whatever comes of it, the editor must not stay busy.
    NoThrow([&] { SelectInBand(band); });
    ReleaseMouse();
    m_editor.SetBusy(false);
    m_editor.NotifyStateChange(saved);
}

void MouseSelection::OnRButtonDown(POINT point)
{
    const CFormEditorState saved = m_editor.GetState();
    if (saved.busy)
        return;
    m_selection.SelectOnly(m_form.Items.ItemFromPoint(m_form.EditorToForm(point)));
    m_editor.NotifyStateChange(saved);
}

void MouseSelection::Cancel() noexcept
{
    if (!m_band.End().empty())
        ReleaseMouse();
}

void MouseSelection::ReleaseMouse() const noexcept
{
    if (GetCapture() == m_form.EditorWindow())
        ReleaseCapture();
}

void MouseSelection::BeginBand(POINT anchor)
{
    BandAnchor = anchor;
    SetCapture(m_form.EditorWindow());
    m_band.Begin(m_form.EditorWindow(), 1);
    m_editor.SetBusy(true);
}

void MouseSelection::SelectInBand(const RECT& band)
{
    m_selection.SelectItemsInRect(RectAt(m_form.EditorToForm(TopLeft(band)), SizeOf(band)));
    if (m_form.Items.GetSelectedCount() == 0)
        m_selection.ShowFormFrame();
}

} // namespace qv::AxFormEditor
