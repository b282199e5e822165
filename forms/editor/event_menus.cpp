/*
 * Turns the events of the form, its items and the exposed objects into popup menus, and opens the
 * script's handler for a chosen one. Building a menu takes a new command number for each event and
 * files the event under it, so that Find can later turn the number back into the event. The
 * numbers run on from one submenu to the next, which lets them share one context menu.
 */
#include "forms/editor/event_menus.h"

#include "forms/foundation/type_info.h"
#include "forms/resources/resource.h"
#include "platform/com/module.h"
#include "platform/com/values.h"

namespace qv::AxFormEditor
{
namespace
{

// The menu's fixed commands lie above this, but for the two that TakeCommand passes over.
constexpr UINT LastFreeCommand = 1024;

bool IsHandled(IScript& script, const CEventInfo& event)
{
    VARIANT_BOOL handled = VARIANT_FALSE;
    RequireOk(script.IsEventHandled(Bstr(event.source).Get(), Bstr(event.event).Get(), &handled));
    return handled != VARIANT_FALSE;
}

} // namespace

// The handler is looked up before it is added, since afterwards the script would report one in
// either case.
bool OpenEventHandler(IScript& script, const CEventInfo& event)
{
    const Bstr source(event.source);
    const Bstr name(event.event);
    const bool existed = IsHandled(script, event);
    if (!existed)
        RequireOk(script.AddEventHandler(source.Get(), name.Get(), Bstr(event.parameters).Get()));
    RequireOk(script.EditEventHandler(source.Get(), name.Get()));
    return existed;
}

Menu EventMenus::BuildFormEventMenu(const std::wstring& formName)
{
    return BuildEventMenu(formName, Module::TypeInfo(DIID__IViewableFormEvents).Get());
}

Menu EventMenus::BuildObjectEventMenu(const std::wstring& source, IDispatch* object)
{
    return BuildEventMenu(source, GetDefaultSourceTypeInfo(GetCoClassTypeInfo(object).Get()).Get());
}

Menu EventMenus::BuildExposedObjectsMenu(const std::map<std::wstring, ComPtr<IDispatch>>& objects)
{
    Menu menu = NewPopupMenu();
    for (const auto& [name, object] : objects)
    {
        // This number only serves to hang the submenu on its entry. It is not filed, so Find
        // returns null for it.
        const UINT command = TakeCommand();
        AppendEntry(menu, command, name);
        AttachSubMenu(menu, command, BuildObjectEventMenu(name, object.Get()));
    }
    return menu;
}

const CEventInfo* EventMenus::Find(UINT command) const
{
    const auto entry = m_events.find(command);
    return entry == m_events.end() ? nullptr : &entry->second;
}

Menu EventMenus::BuildEventMenu(const std::wstring& source, ITypeInfo* events)
{
    Menu menu = NewPopupMenu();
    const UINT count = CTypeAttrHolder(events)->cFuncs;
    for (UINT index = 0; index < count; ++index)
    {
        CEventInfo event{source, EnumEventNames::GetEventName(index, events),
                         EnumEventNames::GetEventParameters(index, events)};
        const UINT command = TakeCommand();
        AppendEntry(menu, command, event.event, IsHandled(*m_script, event) ? MF_CHECKED : MF_UNCHECKED);
        m_events.emplace(command, std::move(event));
    }
    // TakeCommand counts up before it returns, so it never gives out the 0 used here.
    if (count == 0)
        AppendEntry(menu, 0, Module::String(IDS_EMPTY_MENU), MF_GRAYED);
    return menu;
}

// Numbers start at 1. Going past the limit throws, so no event can take the place of a fixed
// command.
UINT EventMenus::TakeCommand()
{
    do
        ++m_lastCommand;
    while (m_lastCommand == ID_SEND_TO_BACK || m_lastCommand == ID_BRING_TO_FRONT);
    Require(m_lastCommand <= LastFreeCommand);
    return m_lastCommand;
}

} // namespace qv::AxFormEditor
