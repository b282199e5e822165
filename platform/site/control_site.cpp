/*
 * Puts a control into a window and runs it there until it is replaced, the window is destroyed or
 * the site is released. Creating and attaching both end in Host, which releases the previous
 * control, subclasses the window and lets ActivateAx load, connect and activate the new one. After
 * that OnMessage drives the control: sizes, focus, ambient changes and reflected notifications are
 * passed on to it. ReleaseControl is the one way out and undoes the connections that ActivateAx
 * made. Calls into the control can re-enter the site, so methods hold their own references across
 * them.
 */
#include "platform/site/control_site.h"

#include "platform/com/enumerator.h"
#include "platform/window/canvas.h"
#include "platform/window/reflection.h"

namespace qv
{
namespace
{

// A leading brace marks a CLSID in string form; anything else, such as "Shell.Explorer", is looked
// up as a ProgID. The first character is read unchecked, so the name must not be null.
HRESULT CreateNamedObject(LPCOLESTR name, ComPtr<IUnknown>& object)
{
    CLSID classId{};
    const HRESULT found = *name == L'{' ? CLSIDFromString(name, &classId) : CLSIDFromProgID(name, &classId);
    return FAILED(found) ? found : CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_IUnknown, object.PutVoid());
}

// Prefers IPersistStreamInit, which can start without a stream through InitNew. IPersistStream has
// no such call, so without a stream nothing is done for it. A control with neither interface
// succeeds, and a stream given for it goes unread.
HRESULT LoadOrInitialise(IUnknown* control, IStream* stream)
{
    if (const auto persist = Query<IPersistStreamInit>(control))
    {
        if (stream)
            return persist->Load(stream);
        // A control with nothing to initialise may say so.
        const HRESULT result = persist->InitNew();
        return result == E_NOTIMPL ? S_OK : result;
    }
    const auto persist = Query<IPersistStream>(control);
    return persist && stream ? persist->Load(stream) : S_OK;
}

} // namespace

UINT GetControlMessage() noexcept
{
    // Windows gives every caller that registers this text the same number, so other modules can
    // send the message without sharing a header.
    static const UINT message = RegisterWindowMessageA("WM_ATLGETCONTROL");
    return message;
}

UINT GetHostMessage() noexcept
{
    static const UINT message = RegisterWindowMessageA("WM_ATLGETHOST");
    return message;
}

HRESULT ControlSite::CreateControl(LPCOLESTR name, HWND window, IStream* stream)
{
    ComPtr<IUnknown> control;
    return CreateControlEx(name, window, stream, control.Put(), IID_NULL, nullptr);
}

HRESULT ControlSite::CreateControlEx(LPCOLESTR name, HWND window, IStream* stream, IUnknown** control, REFIID events,
                                     IUnknown* sink)
{
    if (FAILED(CopyOut(control, nullptr)))
        return E_POINTER;
    // Keeps the site alive while foreign code runs during creation and activation.
    const ComPtr<IUnknown> self = Self();
    ComPtr<IUnknown> created;
    // A null or empty name creates nothing: Host then only releases the old control and takes the
    // window.
    HRESULT result = name && *name ? CreateNamedObject(name, created) : S_OK;
    if (SUCCEEDED(result))
        result = Host(created.Get(), window, Loading::Needed, stream);
    if (SUCCEEDED(result) && created && sink)
        result = m_events.Connect(created.Get(), events, sink);
    return FAILED(result) ? result : created.CopyTo(control);
}

HRESULT ControlSite::AttachControl(IUnknown* control, HWND window)
{
    return Host(control, window, Loading::Done, nullptr);
}

HRESULT ControlSite::QueryControl(REFIID iid, void** object)
{
    return m_control ? m_control->QueryInterface(iid, object) : NullOut(object, OLE_E_NOCONNECTION);
}

HRESULT ControlSite::GetExtendedControl(IDispatch** control)
{
    // Checked here because the pointer goes straight to the control's QueryInterface.
    if (!control)
        return E_POINTER;
    return m_control ? m_control->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(control))
                     : NullOut(control, E_FAIL);
}

HRESULT ControlSite::ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker** moniker)
{
    return NullOut(moniker, MK_E_NOOBJECT);
}

HRESULT ControlSite::EnumObjects(DWORD, IEnumUnknown** objects)
{
    using ObjectEnumerator = Enumerator<IEnumUnknown, CopyInterface<IUnknown>>;
    // The vector holds one element or none, so an empty site still hands out a valid, empty
    // enumerator.
    return NoThrow([&] { return ObjectEnumerator::Hand(objects, std::vector(m_control ? 1 : 0, m_control)); });
}

HRESULT ControlSite::GetSite(REFIID iid, void** site)
{
    return m_outerSite ? m_outerSite->QueryInterface(iid, site) : NullOut(site, E_FAIL);
}

HRESULT ControlSite::QueryService(REFGUID service, REFIID iid, void** object)
{
    const auto provider = Query<IServiceProvider>(m_outerSite);
    return provider ? provider->QueryService(service, iid, object) : NullOut(object, E_NOINTERFACE);
}

HRESULT ControlSite::Host(IUnknown* control, HWND window, Loading loading, IStream* stream)
{
    // Releasing the old control or detaching from the window may drop the last outside reference
    // to the site.
    const ComPtr<IUnknown> self = Self();
    // The old control goes first, while its window is still subclassed. If the same window is
    // given again, it stays attached.
    ReleaseControl();
    if (window != Window())
        Detach();
    if (!Window() && !Attach(window))
        return E_INVALIDARG;
    if (!control)
        return S_OK;

    // Set before activation, since DoVerb and the control's calls back into the site look it up
    // here.
    m_control = control;
    // An exception becomes a failure code, so both kinds of failure reach the release below.
    const HRESULT result = NoThrow([&] { return ActivateAx(loading, stream); });
    if (FAILED(result))
        ReleaseControl();
    return result;
}

HRESULT ControlSite::ActivateAx(Loading loading, IStream* stream)
{
    // The control may cause its own release during activation; this reference keeps it valid until
    // the method returns.
    const ComPtr<IUnknown> control = m_control;
    if (const auto object = Query<IOleObject>(control))
    {
        object->GetMiscStatus(DVASPECT_CONTENT, &m_miscStatus);
        // Such a control wants its site before it loads, so that it can read ambient properties
        // while loading. The others get theirs after loading.
        const bool siteFirst = m_miscStatus & OLEMISC_SETCLIENTSITEFIRST;
        if (siteFirst)
            object->SetClientSite(this);
        if (const HRESULT loaded = loading == Loading::Needed ? LoadOrInitialise(control.Get(), stream) : S_OK;
            FAILED(loaded))
            return loaded;
        if (!siteFirst)
            object->SetClientSite(this);

        object->Advise(this, &m_adviseCookie);
        if (const auto view = Query<IViewObject>(control))
            view->SetAdvise(DVASPECT_CONTENT, 0, this);
        object->SetHostNames(L"AXWIN", nullptr);

        if (ActivatesAtOnce())
        {
            // Must precede the verb, which passes on the position that FitControl sets.
            FitControl(*object);
            // One that is invisible at run time is asked too, but has every right to decline.
            const HRESULT activated = DoVerb(OLEIVERB_INPLACEACTIVATE);
            if (FAILED(activated) && !(m_miscStatus & OLEMISC_INVISIBLEATRUNTIME))
                return activated;
            // Activation may have destroyed the window. The exception thrown then is turned into a
            // failure by Host.
            Require(Window());
            if (IsWindowVisible(Window()))
                RedrawWindow(Window(), nullptr, nullptr,
                             RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
        }
    }
    // Outside the block above, so that an object without IOleObject also learns of its site. The
    // cast picks one of the several IUnknown bases.
    if (const auto withSite = Query<IObjectWithSite>(control))
        withSite->SetSite(static_cast<IOleClientSite*>(this));
    return S_OK;
}

// Offers the control the whole window, and places it at the size that it takes.
void ControlSite::FitControl(IOleObject& object)
{
    // At 96 dpi a client area of 96 by 48 pixels is offered as 2540 by 1270 HIMETRIC. If the
    // control settles for 1270 by 1270, the position becomes 48 by 48 pixels at the origin. An
    // unchanged extent is not converted back, which avoids rounding.
    SIZE size = SizeOf(Window().ClientRect());
    const SIZEL offered = PixelsToHimetric(size);
    SIZEL extent = offered;
    object.SetExtent(DVASPECT_CONTENT, &extent);
    if (SUCCEEDED(object.GetExtent(DVASPECT_CONTENT, &extent)) && extent != offered)
        size = HimetricToPixels(extent);
    SetPosition(RectAt({}, size));
}

void ControlSite::ReleaseControl()
{
    // Taken out first: closing the control runs code that may come back here.
    const ComPtr<IUnknown> control = std::exchange(m_control, nullptr);
    m_miscStatus = 0;
    // Disconnected before the close, so the sink hears no events from it.
    m_events.Disconnect();
    if (const auto view = Query<IViewObject>(control))
        view->SetAdvise(DVASPECT_CONTENT, 0, nullptr);
    if (const auto object = Query<IOleObject>(control))
    {
        // The cookie is zeroed before the call, so a nested release cannot unadvise twice.
        if (m_adviseCookie != 0)
            object->Unadvise(std::exchange(m_adviseCookie, 0));
        object->Close(OLECLOSE_NOSAVE);
        // Breaks the reference cycle between the control and the site.
        object->SetClientSite(nullptr);
    }
    if (const auto withSite = Query<IObjectWithSite>(control))
        withSite->SetSite(nullptr);
    // Resets the state even if the control never reported its deactivation.
    OnInPlaceDeactivate();
}

HRESULT ControlSite::DoVerb(LONG verb)
{
    const auto object = Query<IOleObject>(m_control);
    // A copy, since the verb may lead to OnSize, which changes the stored position. Without a
    // control the result is S_FALSE, which does not count as failure.
    const RECT position = Position();
    return object ? object->DoVerb(verb, nullptr, this, 0, Window(), &position) : S_FALSE;
}

void ControlSite::FocusControl()
{
    if (State() != Activation::UI)
        DoVerb(OLEIVERB_UIACTIVATE);
    // Focus already inside the control stays where it is. IsChild is false for the hosting window
    // itself, so focus arriving there moves on to the first child.
    if (const HWND inner = ::GetWindow(Window(), GW_CHILD); inner && !IsChild(Window(), GetFocus()))
        SetFocus(inner);
}

void ControlSite::OnAmbientChanged(DISPID property)
{
    Window().Invalidate();
    if (const auto control = Query<IOleControl>(m_control))
        control->OnAmbientPropertyChange(property);
}

Reply ControlSite::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_ERASEBKGND:
        // Claims the erasing as done, because WM_PAINT fills the whole client area; erasing too
        // would flicker.
        return 1;
    case WM_PAINT:
        PaintScope(Window()).Fill(Window().ClientRect(), AmbientBackColor());
        return 0;
    case WM_SIZE:
        OnSize();
        return Unhandled;
    case WM_SETFOCUS:
    case WM_MOUSEACTIVATE:
        FocusControl();
        return Unhandled;
    case WM_DESTROY:
        // The parent gets WM_DESTROY while its child windows still exist, so the control can close
        // in an orderly way.
        ReleaseControl();
        return Unhandled;
    }
    // Registered numbers are known only at run time and cannot be case labels. Detach leaves the
    // reference to the sender, who must release it.
    if (message.id == GetControlMessage())
        return reinterpret_cast<LRESULT>(ComPtr(m_control).Detach());
    if (message.id == GetHostMessage())
        return reinterpret_cast<LRESULT>(Self().Detach());
    return Reflect(message);
}

void ControlSite::OnSize()
{
    const RECT client = Window().ClientRect();
    // Stored even when no control is hosted or active, so that a later verb gets the current
    // rectangle.
    SetPosition(client);
    const ComPtr<IUnknown> control = m_control;
    if (const auto object = Query<IOleObject>(control))
    {
        SIZEL extent = PixelsToHimetric(SizeOf(client));
        object->SetExtent(DVASPECT_CONTENT, &extent);
    }
    // The extent is set in any state, but rectangles mean something only to a control that is
    // active in place.
    if (const auto inPlace = Query<IOleInPlaceObject>(control); inPlace && State() != Activation::None)
        inPlace->SetObjectRects(&client, &client);
}

// A control whose own window is of a system class notifies the hosting window, and needs to hear of it.
Reply ControlSite::Reflect(const Message& message) const
{
    // WM_PARENTNOTIFY is left out: it also tells of the control's descendants, and of its own birth.
    if (!ReflectsMessages() || !IsReflectable(message.id) || message.id == WM_PARENTNOTIFY)
        return Unhandled;
    const WindowRef inner = ::GetWindow(Window(), GW_CHILD);
    // WM_COMMAND, 0x0111, arrives at the child as 0x2000 + 0x0111 = 0x2111, which is OCM_COMMAND.
    return inner ? Reply(inner.Send(OCM__BASE + message.id, message.wParam, message.lParam)) : Unhandled;
}

} // namespace qv
