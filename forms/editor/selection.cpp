/*
 * Selects by creating drag frames and unselects by destroying them, so this class has no list of
 * its own to keep in step. Adding an item first takes away the form's frame, and each addition or
 * removal then works out the grab handles again from the number of selected items. Hiding,
 * showing, repainting and recolouring share one loop over the frames that are there.
 */
#include "forms/editor/selection.h"

namespace qv::AxFormEditor
{

template <class Action>
void Selection::ForEachFrame(Action action)
{
    if (IsFormFrameShown())
        action(FormFrame);
    for (const ItemPtr& item : m_form.Items.GetSelectedItems())
        action(item->SelectionFrame);
}

void Selection::AddToSelection(const ItemPtr& item)
{
    if (item->IsSelected() || item->IsDeleted())
        return;
    // The early return above comes first, so an item that is refused leaves the form's frame in
    // place.
    HideFormFrame();
    item->SelectionFrame.SetColors(GetFrameColors());
    // The frame starts without handles. UpdateHandles grants them once this item is included in
    // the count.
    item->SelectionFrame.Create(m_form.EditorWindow(), item->HostWindow.Window(), m_sink, {.handles = NoHandle});
    UpdateHandles();
}

// Removing the last item leaves nothing selected, as the form's frame does not come back here.
void Selection::RemoveFromSelection(const ItemPtr& item)
{
    item->SelectionFrame.Destroy();
    UpdateHandles();
}

void Selection::SelectAllItems()
{
    for (const ItemPtr& item : m_form.Items.All())
        AddToSelection(item);
}

void Selection::SelectItemsInRect(const RECT& rect)
{
    for (const ItemPtr& item : m_form.Items.All())
    {
        if (LiesInside(item->GetItemRect(), rect))
            AddToSelection(item);
    }
}

void Selection::SelectOnly(const ItemPtr& item)
{
    UnselectAllItems();
    // AddToSelection would refuse a deleted item and leave nothing selected, so the form is
    // selected instead.
    if (item && !item->IsDeleted())
        AddToSelection(item);
    else
        ShowFormFrame();
}

void Selection::Clear()
{
    HideFormFrame();
    UnselectAllItems();
}

void Selection::ShowFormFrame()
{
    if (!IsFormFrameShown() && m_form.Window())
    {
        FormFrame.Create(m_form.EditorWindow(), m_form.Window(), m_sink,
                         {.handles = FormHandles, .movable = false, .ring = true});
    }
}

void Selection::HideSelectionFrames()
{
    ForEachFrame([](const CDragFrame& frame) { frame.Window().ShowDeferred(false); });
}

void Selection::ShowSelectionFrames()
{
    ForEachFrame([](const CDragFrame& frame) {
        frame.UpdatePosition();
        frame.Window().ShowDeferred(true);
    });
}

void Selection::InvalidateFrames()
{
    ForEachFrame([](const CDragFrame& frame) { frame.Window().Invalidate(); });
}

void Selection::SetFrameColors(FormColors colors)
{
    // Needed even while the form has no frame window, because AddToSelection takes the colours of
    // new item frames from here.
    FormFrame.SetColors(colors);
    ForEachFrame([&](CDragFrame& frame) { frame.SetColors(colors); });
}

void Selection::UnselectAllItems()
{
    // Taken once, before any frame is destroyed, so that both loops go over the same items.
    const ItemVector selected = m_form.Items.GetSelectedItems();
    // Destroying a frame that is still visible would redraw the form each time.
    for (const ItemPtr& item : selected)
        item->SelectionFrame.Window().ShowDeferred(false);
    for (const ItemPtr& item : selected)
        item->SelectionFrame.Destroy();
}

void Selection::UpdateHandles()
{
    // With more than two there were several before as well, and none has handles.
    const size_t count = m_form.Items.GetSelectedCount();
    if (count > 2)
        return;
    // Going from one item to two takes the handles from the first, and going from two to one gives
    // them back to the item that is left.
    for (const ItemPtr& item : m_form.Items.GetSelectedItems())
        item->SelectionFrame.SetHandles(count == 1 ? AllHandles : NoHandle);
}

} // namespace qv::AxFormEditor
