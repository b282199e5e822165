#pragma once

#include "platform/com/object.h"
#include "platform/com/values.h"
#include "platform/window/window.h"

namespace qv
{

// A control's place in its container: the site and its ambient properties, in-place and UI
// activation, the focus and the keyboard. The control has a window exactly while it is active.
class InPlaceObject
    : public Implements<Extends<IOleInPlaceObjectWindowless, IOleInPlaceObject, IOleWindow>, IOleInPlaceActiveObject>,
      protected WindowObject
{
public:
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override { return S_FALSE; }
    STDMETHODIMP GetDropTarget(IDropTarget** target) override { return NullOut(target, E_NOTIMPL); }

    STDMETHODIMP TranslateAccelerator(MSG* message) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL active) override { return active ? S_OK : UIDeactivate(); }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    using WindowObject::Window;

    // Nothing when the container does not supply the property as that type.
    std::optional<Variant> AmbientProperty(DISPID id, VARTYPE type) const noexcept;
    // Any 32-bit number that the container sends, signed or not, since system colours have the top bit set.
    std::optional<OLE_COLOR> AmbientColor(DISPID id) const noexcept;
    // True when the container does not say.
    bool IsUserMode() const noexcept;

    // Asks the container not to deactivate the control, or lets it again.
    void LockInPlaceActive(bool lock) const noexcept;

protected:
    InPlaceObject(DWORD style, DWORD exStyle) noexcept : m_style(style), m_exStyle(exStyle) {}

    // Sees each message that the container offers, before the site does. Returns the result of
    // TranslateAccelerator for one that it has handled. An exception leaves the message unhandled.
    virtual std::optional<HRESULT> PreTranslateAccelerator(MSG&) { return std::nullopt; }

    // Focus and mouse activation.
    Reply OnMessage(const Message& message) override;
    ComPtr<IUnknown> KeepAlive() noexcept override { return Self(); }

    // The WM_SETFOCUS handler of a control whose child window does the work.
    Reply PassFocusTo(const MessageTarget& child, const Message& message);

    const ComPtr<IOleClientSite>& ClientSite() const noexcept { return m_clientSite; }
    void UseClientSite(IOleClientSite* site) noexcept;

    bool IsInPlaceActive() const noexcept { return m_activeSite != nullptr; }
    HRESULT InPlaceActivate();
    // In design mode this goes no further than in-place activation.
    HRESULT UIActivate();

private:
    Variant AmbientValue(DISPID id) const noexcept;
    HRESULT OpenWindow(IOleInPlaceSite& site);
    LRESULT OnMouseActivate(const Message& message);
    void ReportFocus(bool focused) const;

    const DWORD m_style;
    const DWORD m_exStyle;
    ComPtr<IOleClientSite> m_clientSite;
    // Not null exactly while the control is in-place active.
    ComPtr<IOleInPlaceSite> m_activeSite;
    bool m_uiActive = false;
    bool m_clipped = false;
};

} // namespace qv
