#include "forms/viewer/viewable_form.h"

#include "forms/foundation/shared_handlers.h"

namespace qv
{
namespace
{

enum : DISPID
{
    LoadEvent = 1,
    UnloadEvent,
    GotFocusEvent,
    LostFocusEvent,
    ClickEvent,
    DblClickEvent,
    MouseDownEvent,
    MouseUpEvent,
    MouseMoveEvent,
    KeyDownEvent,
    KeyUpEvent,
    KeyPressEvent
};

enum : LONG
{
    LeftButton = 1,
    RightButton = 2,
    MiddleButton = 4
};

LONG ButtonsHeld(WPARAM flags)
{
    const auto bit = [&](WPARAM flag, LONG button) { return flags & flag ? button : 0; };
    return bit(MK_LBUTTON, LeftButton) | bit(MK_RBUTTON, RightButton) | bit(MK_MBUTTON, MiddleButton);
}

// Each button has three messages in a row: down, up and double click.
LONG ButtonOf(UINT message)
{
    return message >= WM_MBUTTONDOWN ? MiddleButton : message >= WM_RBUTTONDOWN ? RightButton : LeftButton;
}

LONG ShiftState()
{
    return static_cast<LONG>(KeyModifiers());
}

} // namespace

HRESULT CViewableForm::GetExtent(LONG SIZE::*side, LONG* extent) const
{
    RECT client{};
    return GetClientRect(Window(), &client) ? CopyOut(extent, SizeOf(client).*side) : E_FAIL;
}

void CViewableForm::SetColors(FormColors colors) noexcept
{
    if (std::exchange(m_colors, colors) != colors)
        Window().Invalidate();
}

void CViewableForm::Fire_Load()
{
    m_events.Fire(LoadEvent);
}

void CViewableForm::Fire_Unload()
{
    m_events.Fire(UnloadEvent);
}

Reply CViewableForm::OnMessage(const Message& message)
{
    const POINT point = PointOf(message.lParam);
    const auto key = static_cast<LONG>(message.wParam);
    switch (message.id)
    {
    case WM_PAINT:
        PaintScope(Window()).Fill(Window().ClientRect(), m_colors.back);
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBackground();
    case WM_SETFOCUS:
        m_events.Fire(GotFocusEvent);
        return 0;
    case WM_KILLFOCUS:
        m_events.Fire(LostFocusEvent);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        OnButtonDown(ButtonOf(message.id), point);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        OnButtonUp(ButtonOf(message.id), message.wParam, point);
        return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        FireOverBackground(DblClickEvent, point);
        return 0;
    case WM_MOUSEMOVE:
        FireMouseEvent(MouseMoveEvent, ButtonsHeld(message.wParam), point);
        return 0;
    case WM_KEYDOWN:
        FireForEachRepeat(KeyDownEvent, message, {key, ShiftState()});
        return 0;
    case WM_KEYUP:
        FireForEachRepeat(KeyUpEvent, message, {key, ShiftState()});
        return 0;
    case WM_CHAR:
        FireForEachRepeat(KeyPressEvent, message, {key});
        return 0;
    default:
        return Unhandled;
    }
}

void CViewableForm::OnButtonDown(LONG button, POINT point)
{
    SetFocus(Window());
    // The GotFocus handler may have had the window destroyed.
    if (Window() && GetCapture() != Window())
        SetCapture(Window());
    FireMouseEvent(MouseDownEvent, button, point);
}

void CViewableForm::OnButtonUp(LONG button, WPARAM flags, POINT point)
{
    if (ButtonsHeld(flags) == 0 && GetCapture() == Window())
        ReleaseCapture();
    FireMouseEvent(MouseUpEvent, button, point);
    FireOverBackground(ClickEvent, point);
}

void CViewableForm::FireMouseEvent(DISPID event, LONG buttons, POINT point)
{
    m_events.Fire(event, {buttons, ShiftState(), point.x, point.y});
}

void CViewableForm::FireOverBackground(DISPID event, POINT point)
{
    constexpr UINT solidChildren = CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT;
    if (Window() && ChildWindowFromPointEx(Window(), point, solidChildren) == Window())
        m_events.Fire(event);
}

void CViewableForm::FireForEachRepeat(DISPID event, const Message& key, std::initializer_list<Variant> arguments)
{
    for (WORD left = LOWORD(key.lParam); left != 0; --left)
        m_events.Fire(event, arguments);
}

} // namespace qv
