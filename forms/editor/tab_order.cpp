/*
 * Runs the mode in which clicks renumber the items. Beginning it clears the selection, numbers the
 * items from 1 in list order and starts an operation on the editor. Each click on an item gives it
 * the next number and shifts those in between, while a click elsewhere ends the mode and sorts the
 * list. The numbers live in the items' number windows until then.
 */
#include "forms/editor/tab_order.h"

#include <algorithm>

namespace qv::AxFormEditor
{

void TabOrder::BeginTabOrder()
{
    m_selection.Clear();
    const ItemVector items = m_form.Items.All();
    for (LONG number = 0; const ItemPtr& item : items)
    {
        // An item that gets no box still keeps its number.
        item->TabNumberWindow.Create(m_form.EditorWindow(), item->HostWindow.Window(), static_cast<LONG>(items.size()));
        item->TabNumberWindow.SetNumber(++number);
    }
    TabOrderMode = true;
    NextTabNumber = 1;
    m_editor.BeginOperation();
}

void TabOrder::OnLButtonDown(POINT point)
{
    if (const ItemPtr item = m_form.Items.ItemFromPoint(m_form.EditorToForm(point)))
        AssignTabNumber(*item);
    else
        EndTabOrder();
}

void TabOrder::Cancel()
{
    TabOrderMode = false;
    // Only the boxes go. The numbers stay in the objects, and EndTabOrder sorts by them after this
    // call.
    for (const ItemPtr& item : m_form.Items.All())
        item->TabNumberWindow.Destroy();
}

void TabOrder::HideTabNumbers() const
{
    for (const ItemPtr& item : m_form.Items.All())
        item->TabNumberWindow.Window().Show(false);
}

void TabOrder::ShowTabNumbers() const
{
    for (const ItemPtr& item : m_form.Items.All())
    {
        item->TabNumberWindow.UpdatePosition();
        item->TabNumberWindow.Window().Show(true);
    }
}

void TabOrder::AssignTabNumber(const CItemInfo& clicked)
{
    // Read before the loop, which renumbers the clicked item too.
    const LONG old = clicked.TabNumberWindow.GetNumber();
    // With 2 as the next number, a click on item 4 turns 4 into 2, 2 into 3 and 3 into 4, and
    // leaves 1 and 5 alone.
    for (const ItemPtr& item : m_form.Items.All())
        item->TabNumberWindow.SetNumber(NumberAfterClick(item->TabNumberWindow.GetNumber(), old, NextTabNumber));
    NextTabNumber = std::min(NextTabNumber + 1, static_cast<LONG>(m_form.Items.Count()));
}

void TabOrder::EndTabOrder()
{
    Cancel();
    m_selection.SelectForm();
    m_editor.EndOperation([&] { SortItemsByTabNumber(); });
}

void TabOrder::SortItemsByTabNumber() const
{
    ItemVector items = m_form.Items.All();
    std::ranges::sort(items, {}, [](const ItemPtr& item) { return item->TabNumberWindow.GetNumber(); });
    m_form.Items.MoveToEnd(items);
}

} // namespace qv::AxFormEditor
