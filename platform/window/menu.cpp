#include "platform/window/menu.h"

#include "platform/com/module.h"
#include "platform/window/code_page.h"

namespace qv
{

Menu NewPopupMenu()
{
    Menu menu(CreatePopupMenu());
    Require(menu);
    return menu;
}

Menu LoadPopupMenu(UINT resource)
{
    const Menu bar(LoadMenuA(Module::Instance(), MAKEINTRESOURCEA(resource)));
    const HMENU popup = GetSubMenu(bar.get(), 0);
    Require(popup && RemoveMenu(bar.get(), 0, MF_BYPOSITION));
    return Menu(popup);
}

void AppendEntry(const Menu& menu, UINT command, std::wstring_view text, UINT state)
{
    Require(AppendMenuA(menu.get(), MF_STRING | state, command, ToAnsi(text).c_str()));
}

void AttachSubMenu(const Menu& menu, UINT command, Menu subMenu)
{
    const int length = GetMenuStringA(menu.get(), command, nullptr, 0, MF_BYCOMMAND);
    std::string text(length, '\0');
    Require(subMenu && length != 0 && GetMenuStringA(menu.get(), command, text.data(), length + 1, MF_BYCOMMAND));
    Require(ModifyMenuA(menu.get(), command, MF_BYCOMMAND | MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu.get()),
                        text.c_str()));
    // The menu owns it from here on.
    static_cast<void>(subMenu.release());
}

} // namespace qv
