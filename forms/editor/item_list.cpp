#include "forms/editor/item_list.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace qv::AxFormEditor
{
namespace
{

void PlaceBelow(const CItemInfo& item, HWND above, const RECT& rect, UINT flags)
{
    Require(SetWindowPos(item.HostWindow.Window(), above, rect.left, rect.top, Width(rect), Height(rect), flags));
}

// Closing a control may lead back to the editor, so the items must be out of the list by now.
void DestroyWindowsOf(const ItemVector& items) noexcept
{
    // Destroying a window that is still visible would redraw the form each time.
    for (const ItemPtr& item : items)
    {
        item->SelectionFrame.Window().ShowDeferred(false);
        item->HostWindow.Window().ShowDeferred(false);
    }
    for (const ItemPtr& item : items)
    {
        item->SelectionFrame.Destroy();
        item->TabNumberWindow.Destroy();
        item->HostWindow.Destroy();
    }
}

} // namespace

void ItemList::Open(HWND formWindow)
{
    ItemRootWindow =
        CreatePlainWindow("STATIC", {.parent = formWindow, .name = "ItemRootWindow", .style = WS_CHILD | WS_DISABLED});
    Require(ItemRootWindow);
}

size_t ItemList::GetSelectedCount() const noexcept
{
    return std::ranges::count_if(Items, &CItemInfo::IsSelected);
}

ItemVector ItemList::GetSelectedItems() const
{
    ItemVector selected;
    std::ranges::copy_if(Items, std::back_inserter(selected), &CItemInfo::IsSelected);
    return selected;
}

ItemPtr ItemList::ItemFromPoint(POINT point) const
{
    const auto topmost = std::find_if(Items.rbegin(), Items.rend(), [&](const ItemPtr& item) {
        const RECT rect = item->GetItemRect();
        return PtInRect(&rect, point);
    });
    return topmost == Items.rend() ? nullptr : *topmost;
}

ItemPtr ItemList::ItemFromDispatch(IDispatch* control) const
{
    for (const ItemPtr& item : All())
    {
        if (control && item->HostWindow.Control<IDispatch>().Get() == control)
            return item;
    }
    return nullptr;
}

LONG ItemList::GetItemTabNumber(const ItemPtr& item) const
{
    return static_cast<LONG>(std::ranges::find(Items, item) - Items.begin()) + 1;
}

void ItemList::PlaceOnTop(const CItemInfo& item, const RECT& rect) const
{
    PlaceBelow(item, ItemRootWindow, rect, SWP_FRAMECHANGED);
}

void ItemList::Append(const ItemVector& items)
{
    Require(std::ranges::none_of(items, &CItemInfo::IsDeleted));
    Items.insert(Items.end(), items.begin(), items.end());
    for (const ItemPtr& item : items)
        item->HostWindow.Window().ShowDeferred(true);
}

void ItemList::ReplaceAll(const ItemVector& items)
{
    Require(std::ranges::none_of(items, &CItemInfo::IsDeleted));
    DestroyWindowsOf(std::exchange(Items, ItemVector(items)));
    for (const ItemPtr& item : items)
        item->HostWindow.Window().ShowDeferred(true);
}

void ItemList::MoveItemToPosition(const ItemPtr& item, const RECT& rect, size_t position)
{
    const auto found = std::ranges::find(Items, item);
    Require(found != Items.end() && position >= 1 && position <= Items.size());
    const ItemPtr moved = std::move(*found);
    Items.erase(found);
    const auto next = Items.insert(Items.begin() + static_cast<ptrdiff_t>(position - 1), moved) + 1;
    PlaceBelow(*moved, next == Items.end() ? ItemRootWindow : (*next)->HostWindow.Window(), rect,
               SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

void ItemList::MoveToStart(const ItemVector& items)
{
    for (size_t position = 0; const ItemPtr& item : items)
        MoveItemToPosition(item, item->GetItemRect(), ++position);
}

void ItemList::MoveToEnd(const ItemVector& items)
{
    for (const ItemPtr& item : items)
        MoveItemToPosition(item, item->GetItemRect(), Items.size());
}

void ItemList::DeleteSelectedItems()
{
    const ItemVector selected = GetSelectedItems();
    std::erase_if(Items, std::mem_fn(&CItemInfo::IsSelected));
    DestroyWindowsOf(selected);
}

std::vector<RECT> GetItemRects(const ItemVector& items)
{
    std::vector<RECT> rects(items.size());
    std::ranges::transform(items, rects.begin(), &CItemInfo::GetItemRect);
    return rects;
}

RECT GetBoundingRect(const ItemVector& items)
{
    return BoundingRect(GetItemRects(items));
}

} // namespace qv::AxFormEditor
