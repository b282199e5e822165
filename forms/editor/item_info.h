#pragma once

#include "forms/editor/drag_frame.h"
#include "forms/editor/tab_number.h"

#include <memory>
#include <vector>

namespace qv::AxFormEditor
{

// One control on the form.
class CItemInfo
{
public:
    // In the form's client coordinates. Throws when the item has been deleted.
    RECT GetItemRect() const { return HostWindow.Window().RectIn(GetParent(HostWindow.Window())); }

    bool IsSelected() const noexcept { return SelectionFrame.Window() != nullptr; }
    bool IsDeleted() const noexcept { return HostWindow.Window() == nullptr; }

    std::wstring Name;
    std::wstring Tag;
    CQvAxWindow HostWindow;
    // Has a window exactly while the item is selected.
    CDragFrame SelectionFrame;
    CTabNumber TabNumberWindow;
};

// Whatever calls a control or the host may find the item deleted afterwards. The record outlives that,
// without its windows, for as long as anyone holds it.
using ItemPtr = std::shared_ptr<CItemInfo>;
using ItemVector = std::vector<ItemPtr>;

} // namespace qv::AxFormEditor
