#pragma once

#include "tests/support/desktop.h"

#include <string>

// What a user does in the editor's menu and dialogs, as steps of a Script.
namespace qv::test
{

// The menu that was opened last. Null while none is open.
HMENU OpenMenu();

// The dialog in front. Null while none is open.
WindowRef OpenDialog();

void ClickCenter(HWND window, const RECT& rect);
RECT RowRect(WindowRef list, LRESULT row);

// Each waits until what it needs is on the screen. Texts are given with their ampersands.
Script::Step ChooseEntry(std::string text);
Script::Step ClickInDialog(std::string textOrClass);
Script::Step OnceInMenu(std::function<void()> action);
Script::Step OnceInDialog(std::function<void()> action);

// A row of the Insert Item dialog.
Script::Step ClickInsertable(std::string name, bool twice = false);

} // namespace qv::test
