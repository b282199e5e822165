#pragma once

#include "platform/com/com_ptr.h"
#include "platform/window/menu.h"

#include "qv_forms.h"

#include <map>
#include <string>

namespace qv::AxFormEditor
{

// What one command of an event submenu stands for.
struct CEventInfo
{
    // The name by which the script knows the form, the item or the exposed object.
    std::wstring source;
    std::wstring event;
    // Their names, joined by commas.
    std::wstring parameters;
};

// Moves the script editor to the event's handler, which is added if the script has none.
// Says whether it was there already, and throws when the script object refuses a step.
bool OpenEventHandler(IScript& script, const CEventInfo& event);

// Builds the event submenus of one context menu and remembers what their commands stand for.
// Events that have a handler are checked. Throws when an object's events or the script cannot be read.
class EventMenus
{
public:
    explicit EventMenus(IScript& script) : m_script(&script) {}

    Menu BuildFormEventMenu(const std::wstring& formName);
    Menu BuildObjectEventMenu(const std::wstring& source, IDispatch* object);
    Menu BuildExposedObjectsMenu(const std::map<std::wstring, ComPtr<IDispatch>>& objects);

    // Null for any other command.
    const CEventInfo* Find(UINT command) const;

private:
    Menu BuildEventMenu(const std::wstring& source, ITypeInfo* events);
    UINT TakeCommand();

    ComPtr<IScript> m_script;
    UINT m_lastCommand = 0;
    std::map<UINT, CEventInfo> m_events;
};

} // namespace qv::AxFormEditor
