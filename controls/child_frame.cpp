#include "controls/child_frame.h"

namespace qv
{

ChildFrame::ChildFrame(const ControlClass& description)
    : ControlFrame(description),
      m_child(static_cast<IOleObject*>(this), [this](const Message& message) { return OnChildMessage(message); })
{}

HRESULT ChildFrame::SetObjectRects(LPCRECT position, LPCRECT clip)
{
    const ComPtr<IUnknown> self = Self();
    if (SUCCEEDED(ControlFrame::SetObjectRects(position, clip)))
        Child().Place(RectAt({}, ChildSize(SizeOf(*position))));
    return S_OK;
}

void ChildFrame::OnChildCreated()
{
    RequireOk(SetEnabled(Enabled));
}

Reply ChildFrame::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_CREATE:
    {
        const auto [className, style, exStyle, id] = DescribeChild();
        Require(m_child.Create(
            className, {.parent = Window(), .style = WS_CHILD | WS_VISIBLE | style, .exStyle = exStyle, .id = id}));
        OnChildCreated();
        return 0;
    }
    case WM_SETFOCUS:
        return PassFocusTo(m_child, message);
    default:
        return ControlFrame::OnMessage(message);
    }
}

WindowRef ChildFrame::RequireChild() const
{
    Require(Child(), E_FAIL);
    return Child();
}

HRESULT ChildFrame::SetEnabled(VARIANT_BOOL enabled) noexcept
{
    return ChangeProperty(DISPID_ENABLED, [&] {
        Require(IsBoolean(enabled), E_INVALIDARG);
        Enabled = enabled;
        // The child stays enabled, and so keeps its looks, but input no longer gets through to it.
        if (Window())
            EnableWindow(Window(), enabled != VARIANT_FALSE);
        if (!enabled)
            EndMouseMode();
        // Except through the focus, which the system takes only from the disabled window itself. The
        // window that holds the control takes it, so that the container's keys go on from there.
        if (!enabled && Window().ContainsFocus())
            SetFocus(GetParent(Window()));
    });
}

void ChildFrame::EndMouseMode()
{
    // The system cancels the mode of the disabled window itself, not that of a child holding the mouse.
    const WindowRef capture = GetCapture();
    if (!capture || !Window() || (capture != Window() && !IsChild(Window(), capture)))
        return;
    capture.Send(WM_CANCELMODE);
}

} // namespace qv
