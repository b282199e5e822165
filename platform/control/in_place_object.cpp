#include "platform/control/in_place_object.h"

#include "platform/com/dispatch.h"

namespace qv
{
namespace
{

struct WindowContext
{
    explicit WindowContext(IOleInPlaceSite& site)
    {
        OLEINPLACEFRAMEINFO frameInfo{};
        frameInfo.cb = sizeof frameInfo;
        site.GetWindowContext(frame.Put(), document.Put(), &position, &clip, &frameInfo);
    }

    void SetActiveObject(IOleInPlaceActiveObject* object) const
    {
        for (IOleInPlaceUIWindow* const window : {static_cast<IOleInPlaceUIWindow*>(frame.Get()), document.Get()})
        {
            if (window)
                window->SetActiveObject(object, nullptr);
            // A control has no tools, so the container may keep its own.
            if (window && object)
                window->SetBorderSpace(nullptr);
        }
    }

    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT position{};
    RECT clip{};
};

} // namespace

void InPlaceObject::UseClientSite(IOleClientSite* site) noexcept
{
    m_clientSite = site;
}

std::optional<Variant> InPlaceObject::AmbientProperty(DISPID id, VARTYPE type) const noexcept
{
    Variant value = AmbientValue(id);
    if (value.vt == VT_EMPTY || FAILED(VariantChangeType(&value, &value, 0, type)))
        return std::nullopt;
    return value;
}

// A container whose ambient dispatch is driven by type information sends OLE_COLOR as VT_UI4, others
// send VT_I4. A strict conversion between the two refuses every system colour, which has the top bit set.
std::optional<OLE_COLOR> InPlaceObject::AmbientColor(DISPID id) const noexcept
{
    Variant value = AmbientValue(id);
    if (value.vt == VT_I4 || value.vt == VT_UI4)
        return static_cast<OLE_COLOR>(value.ulVal);
    if (value.vt == VT_EMPTY)
        return std::nullopt;
    for (const VARTYPE type : {VT_UI4, VT_I4})
    {
        Variant color;
        if (SUCCEEDED(VariantChangeType(&color, &value, 0, type)))
            return static_cast<OLE_COLOR>(color.ulVal);
    }
    return std::nullopt;
}

// Empty when the container does not supply the property.
Variant InPlaceObject::AmbientValue(DISPID id) const noexcept
{
    const auto ambient = Query<IDispatch>(m_clientSite);
    Variant value;
    if (!ambient || FAILED(GetProperty(ambient.Get(), id, value)))
        value = Variant();
    return value;
}

bool InPlaceObject::IsUserMode() const noexcept
{
    const auto userMode = AmbientProperty(DISPID_AMBIENT_USERMODE, VT_BOOL);
    return !userMode || userMode->boolVal;
}

void InPlaceObject::LockInPlaceActive(bool lock) const noexcept
{
    if (const auto site = Query<IOleControlSite>(m_clientSite))
        site->LockInPlaceActive(lock);
}

HRESULT InPlaceObject::GetWindow(HWND* window)
{
    if (FAILED(CopyOut(window, Window())))
        return E_POINTER;
    return *window ? S_OK : E_FAIL;
}

HRESULT InPlaceObject::InPlaceActivate()
{
    const ComPtr<IUnknown> self = Self();
    const ComPtr<IOleClientSite> clientSite = m_clientSite;
    const auto site = Query<IOleInPlaceSite>(clientSite);
    if (!site)
        return E_FAIL;

    if (!m_activeSite)
    {
        if (site->CanInPlaceActivate() != S_OK)
            return E_FAIL;
        m_activeSite = site;
        site->OnInPlaceActivate();
    }
    if (const HRESULT opened = OpenWindow(*site); FAILED(opened))
    {
        InPlaceDeactivate();
        return opened;
    }
    clientSite->ShowObject();
    return S_OK;
}

HRESULT InPlaceObject::OpenWindow(IOleInPlaceSite& site)
{
    HWND parent = nullptr;
    if (FAILED(site.GetWindow(&parent)))
        return E_FAIL;
    const WindowContext context(site);
    if (Window())
        ShowWindow(Window(), SW_SHOWNA);
    else if (!Create({.parent = parent, .rect = context.position, .style = m_style, .exStyle = m_exStyle}))
        return E_FAIL;
    SetObjectRects(&context.position, &context.clip);
    return S_OK;
}

HRESULT InPlaceObject::UIActivate()
{
    const ComPtr<IUnknown> self = Self();
    if (!Window() || !(Window().Style() & WS_VISIBLE))
    {
        if (const HRESULT activated = InPlaceActivate(); FAILED(activated))
            return activated;
    }
    const ComPtr<IOleInPlaceSite> site = m_activeSite;
    if (!site || m_uiActive || !IsUserMode())
        return S_OK;

    m_uiActive = true;
    if (const HRESULT accepted = site->OnUIActivate(); FAILED(accepted))
    {
        m_uiActive = false;
        return accepted;
    }
    if (Window() && !Window().ContainsFocus())
        SetFocus(Window());
    // Whoever heard of the focus may have deactivated the control.
    if (m_uiActive)
        WindowContext(*site).SetActiveObject(this);
    return S_OK;
}

HRESULT InPlaceObject::UIDeactivate()
{
    const ComPtr<IOleInPlaceSite> site = m_activeSite;
    if (std::exchange(m_uiActive, false) && site)
    {
        WindowContext(*site).SetActiveObject(nullptr);
        site->OnUIDeactivate(FALSE);
    }
    return S_OK;
}

HRESULT InPlaceObject::InPlaceDeactivate()
{
    const ComPtr<IUnknown> self = Self();
    UIDeactivate();
    const ComPtr<IOleInPlaceSite> site = std::exchange(m_activeSite, nullptr);
    m_clipped = false;
    Destroy();
    if (site)
        site->OnInPlaceDeactivate();
    return S_OK;
}

HRESULT InPlaceObject::SetObjectRects(LPCRECT position, LPCRECT clip)
{
    if (!position || !clip)
        return E_POINTER;
    if (!Window())
        return S_OK;

    const RECT visible = Intersection(*position, *clip);
    const bool clipped = !IsRectEmpty(&visible) && visible != *position;
    if (std::exchange(m_clipped, clipped) || clipped)
    {
        const RECT region = Moved(visible, -position->left, -position->top);
        SetWindowRgn(Window(), clipped ? CreateRectRgnIndirect(&region) : nullptr, TRUE);
    }
    Window().Place(*position);
    return S_OK;
}

HRESULT InPlaceObject::TranslateAccelerator(MSG* message)
{
    if (!message)
        return E_POINTER;
    const ComPtr<IUnknown> self = Self();
    std::optional<HRESULT> handled;
    NoThrow([&] { handled = PreTranslateAccelerator(*message); });
    if (handled)
        return *handled;
    const auto site = Query<IOleControlSite>(m_clientSite);
    return site && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
}

Reply InPlaceObject::OnMessage(const Message& message)
{
    // The container closes the window by deactivating the control. A multi-line edit child asks for
    // this on Escape once a dialog manager has seen it, and the text would go with the window.
    if (message.id == WM_CLOSE)
        return 0;
    if (!m_activeSite)
        return Unhandled;
    switch (message.id)
    {
    case WM_SETFOCUS:
        UIActivate();
        ReportFocus(true);
        break;
    case WM_KILLFOCUS:
        if (!IsChild(Window(), reinterpret_cast<HWND>(message.wParam)))
            ReportFocus(false);
        break;
    case WM_MOUSEACTIVATE:
        return OnMouseActivate(message);
    }
    return Unhandled;
}

LRESULT InPlaceObject::OnMouseActivate(const Message& message)
{
    // The default processing asks the container, which may want to keep the click from us.
    const LRESULT answer = DefWindowProcA(Window(), message.id, message.wParam, message.lParam);
    if (answer != MA_NOACTIVATEANDEAT && m_activeSite)
        UIActivate();
    return answer;
}

Reply InPlaceObject::PassFocusTo(const MessageTarget& child, const Message& message)
{
    const Reply reply = InPlaceObject::OnMessage(message);
    if (m_activeSite && child.Window() && !IsChild(Window(), GetFocus()))
        SetFocus(child.Window());
    return reply;
}

void InPlaceObject::ReportFocus(bool focused) const
{
    if (const auto site = Query<IOleControlSite>(m_clientSite))
        site->OnFocus(focused);
}

} // namespace qv
