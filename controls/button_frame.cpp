/*
 * Runs the owner-drawn button window that fills a control, and turns the messages it sends to its
 * parent into painting and clicks. RegisterButtonClass has to run before a control creates its
 * window, since DescribeChild names that class.
 */
#include "controls/button_frame.h"

namespace qv
{
namespace
{

constexpr char ButtonClass[] = "QvButton";

} // namespace

void RegisterButtonClass() noexcept
{
    WNDCLASSA description{};
    if (!GetClassInfoA(nullptr, "Button", &description))
        return;
    description.style &= ~CS_DBLCLKS;
    description.hbrBackground = nullptr;
    description.lpszClassName = ButtonClass;
    Module::RegisterWindowClass(description);
}

void ButtonFrame::PaintFocusFrame(const Canvas& canvas, const RECT& frame)
{
    // FrameRect fails on an empty rectangle, and a button too small for its margins must still be
    // painted.
    Require(IsRectEmpty(&frame) || FrameRect(canvas, &frame, HalftoneBrush().get()));
}

ChildFrame::ChildDescription ButtonFrame::DescribeChild() const
{
    return {ButtonClass, BS_OWNERDRAW};
}

Reply ButtonFrame::OnChildMessage(const Message& message)
{
    // Claims the erasing as done, because OnDrawItem covers the button in one go and erasing first
    // would flicker.
    return message.id == WM_ERASEBKGND ? Reply(TRUE) : Unhandled;
}

Reply ButtonFrame::OnMessage(const Message& message)
{
    if (message.id == WM_DRAWITEM)
    {
        // No exception may leave a window procedure, so a failed painting still counts as handled.
        NoThrow([&] { OnDrawItem(message.Data<DRAWITEMSTRUCT>()); });
        return TRUE;
    }
    if (message.id == WM_COMMAND && message.Notification() == BN_CLICKED)
    {
        OnClick();
        return 0;
    }
    return ChildFrame::OnMessage(message);
}

void ButtonFrame::InvalidateView()
{
    ChildFrame::InvalidateView();
    Child().Invalidate();
}

void ButtonFrame::OnDrawItem(const DRAWITEMSTRUCT& item) const
{
    const OffScreenCanvas canvas(item.hDC, Canvas(item.hDC).VisiblePart(item.rcItem));
    PaintFace(canvas, item.rcItem,
              {.pressed = (item.itemState & ODS_SELECTED) != 0, .focused = (item.itemState & ODS_FOCUS) != 0});
    canvas.Present();
}

} // namespace qv
