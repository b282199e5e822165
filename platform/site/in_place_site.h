/*
 * Keeps the activation state and rectangle of a control in a subclassed window. The control
 * reports each transition through the OnInPlace and OnUI methods, which end in Enter; the site
 * only records them and does not drive them from here. Derived classes read State and Position to
 * decide what to send the control, and set the position when the window changes. Most remaining
 * methods are fixed answers.
 */
#pragma once

#include "platform/com/object.h"
#include "platform/window/subclass.h"

namespace qv
{

// The window side of a control site: where the control stands and how far it is activated.
class InPlaceSite : public Implements<Extends<IOleInPlaceSiteEx, IOleInPlaceSite, IOleWindow>, IOleControlSite>,
                    protected Subclass
{
public:
    STDMETHODIMP GetWindow(HWND* window) override { return CopyOut(window, Window()); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // Refused with S_FALSE while no window is attached, as there would be nowhere to activate.
    STDMETHODIMP CanInPlaceActivate() override { return Window() ? S_OK : S_FALSE; }
    STDMETHODIMP OnInPlaceActivate() override { return Enter(Activation::InPlace); }
    STDMETHODIMP OnUIActivate() override { return Enter(Activation::UI); }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* frameInfo) override;
    STDMETHODIMP Scroll(SIZE) override { return S_FALSE; }
    STDMETHODIMP OnUIDeactivate(BOOL) override;
    STDMETHODIMP OnInPlaceDeactivate() override { return Enter(Activation::None); }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT position) override;
    STDMETHODIMP OnInPlaceActivateEx(BOOL* noRedraw, DWORD) override;
    STDMETHODIMP OnInPlaceDeactivateEx(BOOL) override { return OnInPlaceDeactivate(); }
    STDMETHODIMP RequestUIActivate() override { return S_OK; }

    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    // The site never deactivates a control of its own accord.
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

protected:
    // From least to most active; UI implies in-place activation as well.
    enum class Activation
    {
        None,
        InPlace,
        UI
    };

    // Gives the subclassing code a reference to hold, so that the site can outlive a message whose
    // handling releases it.
    ComPtr<IUnknown> KeepAlive() noexcept override { return Self(); }

    Activation State() const noexcept { return m_state; }

    // The control's rectangle in the hosting window.
    const RECT& Position() const noexcept { return m_position; }
    // Only records the rectangle; neither the window nor the control is moved by it.
    void SetPosition(const RECT& position) noexcept { m_position = position; }

private:
    // Any state may follow any other: the control's report is taken at its word and the result is
    // S_OK.
    HRESULT Enter(Activation state) noexcept { return CopyOut(&m_state, state); }

    Activation m_state = Activation::None;
    RECT m_position{};
};

} // namespace qv
