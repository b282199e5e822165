#pragma once

#include "forms/foundation/ax_window.h"
#include "platform/com/connection_point.h"
#include "platform/com/dispatch.h"
#include "platform/window/canvas.h"

#include "qv_forms.h"

namespace qv
{

// The form at run time: the window that the items stand on, and the object that the script knows under
// the form's name. Input that reaches the form itself, and not an item, becomes its events.
class CViewableForm : public Implements<Dual<IViewableForm>, ConnectionPointContainer>, public WindowObject
{
public:
    STDMETHODIMP get_Width(LONG* width) override { return GetExtent(&SIZE::cx, width); }
    STDMETHODIMP get_Height(LONG* height) override { return GetExtent(&SIZE::cy, height); }
    STDMETHODIMP get_BackColor(OLE_COLOR* color) override { return Window() ? CopyOut(color, m_colors.back) : E_FAIL; }
    STDMETHODIMP get_ForeColor(OLE_COLOR* color) override { return Window() ? CopyOut(color, m_colors.fore) : E_FAIL; }

    FormColors GetColors() const noexcept { return m_colors; }
    void SetColors(FormColors colors) noexcept;

    void Fire_Load();
    void Fire_Unload();

private:
    HRESULT GetExtent(LONG SIZE::*side, LONG* extent) const;

    ComPtr<IUnknown> KeepAlive() noexcept override { return Self(); }
    Reply OnMessage(const Message& message) override;
    void OnButtonDown(LONG button, POINT point);
    void OnButtonUp(LONG button, WPARAM flags, POINT point);

    void FireMouseEvent(DISPID event, LONG buttons, POINT point);
    void FireOverBackground(DISPID event, POINT point);
    void FireForEachRepeat(DISPID event, const Message& key, std::initializer_list<Variant> arguments);

    FormColors m_colors{SystemColor(COLOR_BTNFACE), SystemColor(COLOR_BTNTEXT)};
    EventSource m_events{*this, DIID__IViewableFormEvents};
};

} // namespace qv
