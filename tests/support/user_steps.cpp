/*
 * Makes Script steps out of a condition and an action. A step returns false and does nothing until
 * its condition holds, then acts and returns true. Menus, dialogs and controls are looked up anew
 * each time, since they need not exist yet when the step is made.
 */
#include "tests/support/user_steps.h"

#include "forms/resources/resource.h"

namespace qv::test
{
namespace
{

constexpr char MenuClass[] = "#32768";
constexpr char DialogClass[] = "#32770";

POINT Center(const RECT& rect)
{
    return {rect.left + Width(rect) / 2, rect.top + Height(rect) / 2};
}

Script::Step Once(Script::Step ready, std::function<void()> action)
{
    // Everything is captured by copy, because the step outlives the call that makes it. The comma
    // gives true whatever the action does.
    return [=] { return ready() && (action(), true); };
}

int PositionOf(const std::string& text)
{
    const HMENU menu = OpenMenu();
    // A null menu skips the loop and gives -1, which ChooseEntry takes as not ready yet.
    for (int position = 0; menu && position < GetMenuItemCount(menu); ++position)
    {
        char entry[64] = "";
        GetMenuStringA(menu, position, entry, std::size(entry), MF_BYPOSITION);
        if (entry == text)
            return position;
    }
    return -1;
}

} // namespace

HMENU OpenMenu()
{
    return reinterpret_cast<HMENU>(FindTopLevel(MenuClass).Send(MN_GETHMENU));
}

WindowRef OpenDialog()
{
    return FindTopLevel(DialogClass);
}

void ClickCenter(HWND window, const RECT& rect)
{
    Click(window, Center(rect));
}

RECT RowRect(WindowRef list, LRESULT row)
{
    RECT rect{};
    Require(list.Send(LB_GETITEMRECT, row, &rect) != LB_ERR);
    return rect;
}

Script::Step ChooseEntry(std::string text)
{
    return Once([=] { return PositionOf(text) >= 0; },
                [=] {
                    RECT rect{};
                    // Without a window, the rectangle of a popup menu's entry comes in screen
                    // coordinates, hence the click on the desktop window.
                    Require(GetMenuItemRect(nullptr, OpenMenu(), PositionOf(text), &rect));
                    ClickCenter(GetDesktopWindow(), rect);
                });
}

Script::Step ClickInDialog(std::string textOrClass)
{
    const auto target = [=] { return FindDescendant(OpenDialog(), textOrClass); };
    // The dialog is tested first, since the target is searched for inside it. A disabled control
    // is waited for as well.
    return Once([=] { return OpenDialog() && IsWindowVisible(target()) && IsWindowEnabled(target()); },
                [=] { ClickCenter(target(), target().ClientRect()); });
}

Script::Step OnceInMenu(std::function<void()> action)
{
    return Once([] { return OpenMenu() != nullptr; }, action);
}

Script::Step OnceInDialog(std::function<void()> action)
{
    return Once([] { return OpenDialog() != nullptr; }, action);
}

Script::Step ClickInsertable(std::string name, bool twice)
{
    return OnceInDialog([=] {
        const WindowRef list = GetDlgItem(OpenDialog(), IDC_INSERTABLE_ITEMS);
        const LRESULT row = list.Send(LB_FINDSTRINGEXACT, -1, name.c_str());
        // A row further down may lie outside the visible part of the list. Scrolling comes before
        // RowRect, because it moves the rectangle that is to be clicked.
        list.Send(LB_SETTOPINDEX, row);
        if (twice)
            DoubleClick(list, Center(RowRect(list, row)));
        else
            ClickCenter(list, RowRect(list, row));
    });
}

} // namespace qv::test
