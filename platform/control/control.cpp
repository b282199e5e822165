#include "platform/control/control.h"

#include "platform/control/property_frame.h"
#include "platform/window/reflection.h"

namespace qv
{

Control::Control(const ControlClass& description)
    : InPlaceObject(description.style, description.exStyle), Persistence(description.id, description.properties),
      ClassInfo(description.id, description.events), m_events(description.events), m_miscStatus(description.miscStatus)
{}

void* Control::FindInterface(REFIID iid) noexcept
{
    using OwnInterfaces = Implements<IOleObject, IOleControl, IQuickActivate, ConnectionPointContainer>;
    return FindInterfaceIn<InPlaceObject, Presentation, Persistence, ClassInfo, OwnInterfaces>(this, iid);
}

void Control::FinalRelease()
{
    // Deactivating calls the outer object, and an aggregate that releases us is often half destroyed.
    if (IsInPlaceActive())
        InPlaceDeactivate();
}

HRESULT Control::SetClientSite(IOleClientSite* site)
{
    UseClientSite(site);
    return S_OK;
}

HRESULT Control::Close(DWORD saveOption)
{
    const ComPtr<IUnknown> self = Self();
    InPlaceDeactivate();
    const ComPtr<IOleClientSite> site = ClientSite();
    if (saveOption != OLECLOSE_NOSAVE && IsDirty() == S_OK && site)
    {
        site->SaveObject();
        if (m_oleSinks)
            m_oleSinks->SendOnSave();
    }
    if (m_oleSinks)
        m_oleSinks->SendOnClose();
    return S_OK;
}

HRESULT Control::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT)
{
    const ComPtr<IUnknown> self = Self();
    const auto primary = [&] { return IsUserMode() ? UIActivate() : ShowProperties(parent); };
    switch (verb)
    {
    case OLEIVERB_PRIMARY:
        return primary();
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
        return InPlaceActivate();
    case OLEIVERB_UIACTIVATE:
        return UIActivate();
    case OLEIVERB_HIDE:
        UIDeactivate();
        Window().Show(false);
        return S_OK;
    case OLEIVERB_OPEN:
    case OLEIVERB_DISCARDUNDOSTATE:
        return S_OK;
    case OLEIVERB_PROPERTIES:
        return ShowProperties(parent);
    default:
        if (verb < 0)
            return E_NOTIMPL;
        const HRESULT result = primary();
        return FAILED(result) ? result : OLEOBJ_S_INVALIDVERB;
    }
}

HRESULT Control::ShowProperties(HWND parent)
{
    // The container may have a frame of its own to show them in.
    if (const auto site = Query<IOleControlSite>(ClientSite()); site && SUCCEEDED(site->ShowPropertyFrame()))
        return S_OK;
    return NoThrow([&] {
        const std::vector<CLSID> pages = PropertyPagesOf(Self().Get());
        if (pages.empty())
            return OLEOBJ_S_CANNOT_DOVERB_NOW;
        return ShowPropertyFrame(parent, ShortUserType(*this), Self().Get(), pages);
    });
}

HRESULT Control::GetUserType(DWORD form, LPOLESTR* name)
{
    return name ? OleRegGetUserType(ClassId(), form, name) : E_POINTER;
}

HRESULT Control::SetExtent(DWORD aspect, SIZEL* size)
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (!size)
        return E_POINTER;
    Extent() = *size;
    return S_OK;
}

HRESULT Control::GetExtent(DWORD aspect, SIZEL* size)
{
    return aspect == DVASPECT_CONTENT ? CopyOut(size, Extent()) : DV_E_DVASPECT;
}

HRESULT Control::Advise(IAdviseSink* sink, DWORD* cookie)
{
    if (!m_oleSinks && FAILED(CreateOleAdviseHolder(m_oleSinks.Put())))
        return E_OUTOFMEMORY;
    return m_oleSinks->Advise(sink, cookie);
}

HRESULT Control::Unadvise(DWORD cookie)
{
    return m_oleSinks ? m_oleSinks->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

HRESULT Control::EnumAdvise(IEnumSTATDATA** connections)
{
    return m_oleSinks ? m_oleSinks->EnumAdvise(connections) : NullOut(connections, S_OK);
}

HRESULT Control::GetMiscStatus(DWORD aspect, DWORD* status)
{
    return CopyOut(status, aspect == DVASPECT_CONTENT ? m_miscStatus : 0);
}

HRESULT Control::FreezeEvents(BOOL freeze)
{
    if (freeze)
        ++m_freezeCount;
    else if (m_freezeCount != 0)
        --m_freezeCount;
    return S_OK;
}

HRESULT Control::QuickActivate(QACONTAINER* container, QACONTROL* control)
{
    if (!container || !control)
        return E_POINTER;
    if (control->cbSize < sizeof(QACONTROL))
        return E_INVALIDARG;
    *control = {control->cbSize, m_miscStatus, 0, 0, 0, 0};
    GetViewStatus(&control->dwViewStatus);

    if (const HRESULT result = SetClientSite(container->pClientSite); FAILED(result))
        return result;
    if (container->pAdviseSink)
        SetAdvise(DVASPECT_CONTENT, 0, container->pAdviseSink);
    if (container->pPropertyNotifySink)
        m_propertySinks.Advise(container->pPropertyNotifySink, &control->dwPropNotifyCookie);
    ComPtr<IConnectionPoint> events;
    if (container->pUnkEventSink && SUCCEEDED(FindConnectionPoint(m_events, events.Put())))
        events->Advise(container->pUnkEventSink, &control->dwEventCookie);
    return S_OK;
}

bool Control::RequestEdit(DISPID property)
{
    return EventsFrozen() || m_propertySinks.RequestEdit(property);
}

void Control::PropertyChanged(DISPID property)
{
    const ComPtr<IUnknown> self = Self();
    SetDirty();
    if (!EventsFrozen())
        m_propertySinks.Changed(property);
    InvalidateView();
    SendOnDataChange();
}

void Control::InvalidateView()
{
    if (Window())
        Window().Invalidate(true);
    else
        SendOnViewChange();
}

std::vector<PersistedField> Control::PersistedFields()
{
    return {{L"_cx", &Extent().cx}, {L"_cy", &Extent().cy}};
}

Reply Control::OnMessage(const Message& message)
{
    if (message.id == WM_PAINT)
    {
        const PaintScope paint(Window());
        OnDraw(paint, Window().ClientRect());
        return 0;
    }
    if (message.id >= OCM__BASE && IsReflectable(message.id - OCM__BASE))
        return DefWindowProcA(Window(), message.id - OCM__BASE, message.wParam, message.lParam);
    return InPlaceObject::OnMessage(message);
}

} // namespace qv
