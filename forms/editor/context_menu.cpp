#include "forms/editor/context_menu.h"

#include "forms/editor/editor_services.h"
#include "forms/editor/insert_item_dialog.h"
#include "forms/resources/resource.h"

namespace qv::AxFormEditor
{
namespace
{

HRESULT InsertChosenControl(IFormEditor2& editor)
{
    const std::optional<std::wstring> progId = CInsertItemDlg::Choose();
    return progId ? editor.Insert(Bstr(*progId).Get(), ComPtr<IDispatch>().Put()) : S_FALSE;
}

HRESULT RunFixedCommand(UINT command, IFormEditor2& editor)
{
    switch (command)
    {
    case ID_CUT:
        return editor.Cut();
    case ID_COPY:
        return editor.Copy();
    case ID_PASTE:
        return editor.Paste();
    case ID_DELETE:
        return editor.Delete();
    case ID_SEND_TO_BACK:
        return editor.SendToBack();
    case ID_BRING_TO_FRONT:
        return editor.BringToFront();
    case ID_INSERT_ITEM:
        return InsertChosenControl(editor);
    case ID_PROPERTIES:
        return editor.Properties();
    default:
        return S_FALSE;
    }
}

} // namespace

ContextMenu::ContextMenu(const DesignedForm& form, bool formSelected, bool canPaste, IScript& script)
    : m_script(&script), m_menu(LoadPopupMenu(IDR_CONTEXT_MENU)), m_eventMenus(script)
{
    const ItemVector selected = form.Items.GetSelectedItems();
    GrayIf(selected.empty(), {ID_CUT, ID_COPY, ID_DELETE});
    GrayIf(selected.size() > 1, {ID_EVENTS, ID_PROPERTIES});
    GrayIf(selected.empty() || selected.size() == form.Items.Count(), {ID_SEND_TO_BACK, ID_BRING_TO_FRONT});
    GrayIf(!canPaste, {ID_PASTE});
    GrayIf(form.ExposedObjects.empty(), {ID_EXPOSED_OBJECTS});

    if (formSelected)
    {
        AttachSubMenu(m_menu, ID_EVENTS, m_eventMenus.BuildFormEventMenu(form.FormName));
    }
    else if (selected.size() == 1)
    {
        const CItemInfo& item = *selected.front();
        const auto control = item.HostWindow.Control<IDispatch>();
        AttachSubMenu(m_menu, ID_EVENTS, m_eventMenus.BuildObjectEventMenu(item.Name, control.Get()));
    }
    if (!form.ExposedObjects.empty())
        AttachSubMenu(m_menu, ID_EXPOSED_OBJECTS, m_eventMenus.BuildExposedObjectsMenu(form.ExposedObjects));
}

void ContextMenu::Run(HWND owner, IFormEditor2& editor, EventSource& events) const
{
    const UINT command = Track(owner);
    if (const CEventInfo* const event = m_eventMenus.Find(command))
        events.Fire(OpenEventHandler(*m_script, *event) ? EditExistingEventHandlerEvent : EditNewEventHandlerEvent);
    else
        RunFixedCommand(command, editor);
}

void ContextMenu::GrayIf(bool condition, std::initializer_list<UINT> commands) const noexcept
{
    for (const UINT command : commands)
        EnableMenuItem(m_menu.get(), command, MF_BYCOMMAND | (condition ? MF_GRAYED : MF_ENABLED));
}

UINT ContextMenu::Track(HWND owner) const noexcept
{
    constexpr UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD;
    POINT cursor{};
    GetCursorPos(&cursor);
    return TrackPopupMenu(m_menu.get(), flags, cursor.x, cursor.y, 0, owner, nullptr);
}

} // namespace qv::AxFormEditor
