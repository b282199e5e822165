#pragma once

#include "platform/site/control_site.h"

namespace designer
{

// One ActiveX control in a child window. Any toolkit's container would do in its place.
template <class Interface>
class HostedControl
{
public:
    void Create(HWND parent, const wchar_t* progId)
    {
        m_window = qv::CreatePlainWindow("Static", {.parent = parent, .style = qv::ChildWindowStyle | SS_NOTIFY});
        qv::RequireOk(m_site->CreateControl(progId, m_window, nullptr));
        qv::RequireOk(m_site->QueryControl(__uuidof(Interface), m_control.PutVoid()));
    }

    Interface* Get() const { return m_control.Get(); }
    Interface* operator->() const { return Get(); }
    qv::WindowRef Window() const { return m_window; }

    // The control that has the focus gets the first look at every key: Tab, the arrows, Ctrl+C.
    bool TakesKey(MSG& message) const
    {
        return m_window.ContainsFocus() &&
               qv::Query<IOleInPlaceActiveObject>(m_control)->TranslateAccelerator(&message) == S_OK;
    }

private:
    const qv::ComPtr<qv::ControlSite> m_site = qv::MakeObject<qv::ControlSite>();
    qv::ComPtr<Interface> m_control;
    qv::WindowRef m_window;
};

} // namespace designer
