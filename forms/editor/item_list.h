#pragma once

#include "forms/editor/item_info.h"

namespace qv::AxFormEditor
{

// The form's items in tab order. It keeps their windows stacked the other way round: the last on top.
class ItemList
{
public:
    // Creates the hidden window that all the items lie below. Throws on failure.
    void Open(HWND formWindow);

    size_t Count() const noexcept { return Items.size(); }
    size_t GetSelectedCount() const noexcept;

    // Copies, so that the list may change while they are walked.
    ItemVector All() const { return Items; }
    ItemVector GetSelectedItems() const;

    // Each gives null when there is no such item.
    ItemPtr Last() const { return Items.empty() ? nullptr : Items.back(); }
    // The topmost at a point of the form.
    ItemPtr ItemFromPoint(POINT point) const;
    // The one whose control hands out this very pointer.
    ItemPtr ItemFromDispatch(IDispatch* control) const;

    // An item's place in the list, counted from 1.
    LONG GetItemTabNumber(const ItemPtr& item) const;

    // Stacks an item that is still hidden on top of all others, ready to be appended. Throws on failure.
    void PlaceOnTop(const CItemInfo& item, const RECT& rect) const;

    // Both show the new items, and throw, changing nothing, if one has lost its window meanwhile.
    void Append(const ItemVector& items);
    void ReplaceAll(const ItemVector& items);

    // `position` counts from 1. Throws unless both it and the item are in the list.
    void MoveItemToPosition(const ItemPtr& item, const RECT& rect, size_t position);
    // Both keep the order that the items are given in.
    void MoveToStart(const ItemVector& items);
    void MoveToEnd(const ItemVector& items);

    void DeleteSelectedItems();
    void DeleteAllItems() { ReplaceAll({}); }

private:
    ItemVector Items;
    WindowRef ItemRootWindow;
};

std::vector<RECT> GetItemRects(const ItemVector& items);

// All zero without items.
RECT GetBoundingRect(const ItemVector& items);

} // namespace qv::AxFormEditor
