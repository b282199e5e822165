#pragma once

#include "platform/com/connection_point.h"
#include "platform/com/dispatch.h"
#include "platform/control/in_place_object.h"
#include "platform/control/persistence.h"
#include "platform/control/presentation.h"

namespace qv
{

// What sets one class of control apart, as far as containers can tell.
struct ControlClass
{
    const CLSID& id;
    // The coclass's default source. Serving it takes an EventSource member.
    const IID& events;
    std::span<const PersistedProperty> properties;
    DWORD style = ChildWindowStyle;
    DWORD exStyle = 0;
    DWORD miscStatus = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INSIDEOUT |
                       OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE;
};

// An ActiveX control, short of its own dual interface:
//
//     class Clock : public Implements<Control, Dual<IClock>>
//     {
//     public:
//         Clock() : Implements(ControlClass{CLSID_Clock, DIID__IClockEvents, PropertyMap}) {}
//     ...
//
// It overrides OnDraw, OnMessage (handing on what it does not want), PreTranslateAccelerator and any
// COM method that it has a use for.
class Control : public InPlaceObject,
                public Presentation,
                public Persistence,
                public ClassInfo,
                public Implements<IOleObject, IOleControl, IQuickActivate, ConnectionPointContainer>
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override = 0;
    STDMETHODIMP_(ULONG) AddRef() override = 0;
    STDMETHODIMP_(ULONG) Release() override = 0;
    using InPlaceObject::Self;

    void* FindInterface(REFIID iid) noexcept;
    void FinalRelease();

    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override { return ClientSite().CopyTo(site); }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override { return NullOut(moniker, E_NOTIMPL); }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) override { return NullOut(data, E_NOTIMPL); }
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override { return OleRegEnumVerbs(ClassId(), verbs); }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* id) override { return CopyOut(id, ClassId()); }
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
    using Presentation::GetExtent;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** connections) override;
    STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    STDMETHODIMP GetControlInfo(CONTROLINFO*) override { return E_NOTIMPL; }
    STDMETHODIMP OnMnemonic(MSG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL freeze) override;

    STDMETHODIMP QuickActivate(QACONTAINER* container, QACONTROL* control) override;
    STDMETHODIMP SetContentExtent(SIZEL* size) override { return SetExtent(DVASPECT_CONTENT, size); }
    STDMETHODIMP GetContentExtent(SIZEL* size) override { return GetExtent(DVASPECT_CONTENT, size); }

    bool EventsFrozen() const noexcept { return m_freezeCount != 0; }

    // Asks the property-notify sinks whether a property may change, unless events are frozen.
    bool RequestEdit(DISPID property);

    // The end of every setter: marks the control dirty, tells the property-notify sinks unless events
    // are frozen, has the control redrawn and tells the data sinks.
    void PropertyChanged(DISPID property);

protected:
    explicit Control(const ControlClass& description);

    // Paints through OnDraw, and gives notifications that a container reflects the default processing.
    Reply OnMessage(const Message& message) override;

    // The redrawing step of PropertyChanged.
    virtual void InvalidateView();

    // The extent, as "_cx" and "_cy".
    std::vector<PersistedField> PersistedFields() override;

private:
    HRESULT ShowProperties(HWND parent);

    const IID& m_events;
    const DWORD m_miscStatus;
    PropertyNotifier m_propertySinks{*this};
    ComPtr<IOleAdviseHolder> m_oleSinks;
    unsigned m_freezeCount = 0;
};

} // namespace qv
