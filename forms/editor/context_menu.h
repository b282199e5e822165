#pragma once

#include "forms/editor/designed_form.h"
#include "forms/editor/event_menus.h"
#include "platform/com/connection_point.h"

namespace qv::AxFormEditor
{

// One showing of the editor's context menu. It cannot be made when some object's events cannot be read.
// It keeps nothing of the form but names, because the host may change that while the menu is open.
class ContextMenu
{
public:
    ContextMenu(const DesignedForm& form, bool formSelected, bool canPaste, IScript& script);

    // Opens the menu at the cursor and carries out the user's choice, as a host would: through the
    // editor's interface, whose members look at the form as it is by then.
    void Run(HWND owner, IFormEditor2& editor, EventSource& events) const;

private:
    void GrayIf(bool condition, std::initializer_list<UINT> commands) const noexcept;
    UINT Track(HWND owner) const noexcept;

    ComPtr<IScript> m_script;
    Menu m_menu;
    EventMenus m_eventMenus;
};

} // namespace qv::AxFormEditor
