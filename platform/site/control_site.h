#pragma once

#include "platform/com/connection_point.h"
#include "platform/site/ambient_properties.h"
#include "platform/site/client_site.h"
#include "platform/site/in_place_site.h"

namespace qv
{

// Holds one windowed ActiveX control in a window of someone else's, which it subclasses. The control
// fills the window, and is closed and released when the window is destroyed.
class ControlSite
    : public Implements<InPlaceSite, AmbientProperties, IAxWinHostWindow, PlainClientSite,
                        Extends<IOleContainer, IParseDisplayName>, IAdviseSink, IObjectWithSite, IServiceProvider>
{
public:
    void FinalRelease() { ReleaseControl(); }

    STDMETHODIMP CreateControl(LPCOLESTR name, HWND window, IStream* stream) override;
    STDMETHODIMP CreateControlEx(LPCOLESTR name, HWND window, IStream* stream, IUnknown** control, REFIID events,
                                 IUnknown* sink) override;
    STDMETHODIMP AttachControl(IUnknown* control, HWND window) override;
    STDMETHODIMP QueryControl(REFIID iid, void** object) override;
    // The site adds no properties of its own, so the extended control is the control's own dispatch.
    STDMETHODIMP GetExtendedControl(IDispatch** control) override;
    // These two serve HTML hosting.
    STDMETHODIMP SetExternalDispatch(IDispatch*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExternalUIHandler(IDispatch*) override { return E_NOTIMPL; }

    STDMETHODIMP GetContainer(IOleContainer** container) override { return ComPtr(this).CopyTo(container); }

    STDMETHODIMP ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker** moniker) override;
    STDMETHODIMP EnumObjects(DWORD, IEnumUnknown** objects) override;
    STDMETHODIMP LockContainer(BOOL) override { return S_OK; }

    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { Window().Invalidate(); }
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override {}

    // The services that the control asks for are those of the site's own site, if it has been given one.
    STDMETHODIMP SetSite(IUnknown* site) override { return CopyOut(&m_outerSite, site); }
    STDMETHODIMP GetSite(REFIID iid, void** site) override;
    STDMETHODIMP QueryService(REFGUID service, REFIID iid, void** object) override;

protected:
    Reply OnMessage(const Message& message) override;

    // Whether a control is given its size and activated in place as soon as it is loaded.
    virtual bool ActivatesAtOnce() const { return !(m_miscStatus & OLEMISC_INVISIBLEATRUNTIME); }

    DWORD MiscStatus() const noexcept { return m_miscStatus; }
    HRESULT DoVerb(LONG verb);

    // UI-activates the control and moves the focus into it.
    void FocusControl();

private:
    enum class Loading
    {
        Needed,
        Done
    };

    HRESULT Host(IUnknown* control, HWND window, Loading loading, IStream* stream);
    HRESULT ActivateAx(Loading loading, IStream* stream);
    void FitControl(IOleObject& object);
    void ReleaseControl();

    void OnAmbientChanged(DISPID property) override;
    void OnSize();
    Reply Reflect(const Message& message) const;

    ComPtr<IUnknown> m_outerSite;
    ComPtr<IUnknown> m_control;
    DWORD m_miscStatus = 0;
    DWORD m_adviseCookie = 0;
    Connection m_events;
};

} // namespace qv
