#pragma once

#include "platform/com/stock_types.h"

#include <memory>
#include <string_view>

// Menus. A step that fails throws.
namespace qv
{

struct MenuDeleter
{
    void operator()(HMENU menu) const noexcept { DestroyMenu(menu); }
};

// A menu with all its submenus.
using Menu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

Menu NewPopupMenu();

// The first popup of one of the module's menu resources.
Menu LoadPopupMenu(UINT resource);

// `state` is made of MF_CHECKED and MF_GRAYED.
void AppendEntry(const Menu& menu, UINT command, std::wstring_view text, UINT state = 0);

// Turns the entry with that command into an enabled one that keeps its text and opens the submenu.
void AttachSubMenu(const Menu& menu, UINT command, Menu subMenu);

} // namespace qv
