#include "forms/editor/drag_frame.h"

#include <cstdlib>

namespace qv
{
namespace
{

// The checkered line runs this far inside both edges of the ring.
constexpr LONG LineInset = 2;

LPCSTR CursorOf(GrabHandle handle, bool movable) noexcept
{
    switch (handle)
    {
    case TopLeftHandle:
    case BottomRightHandle:
        return IDC_SIZENWSE;
    case TopRightHandle:
    case BottomLeftHandle:
        return IDC_SIZENESW;
    case TopHandle:
    case BottomHandle:
        return IDC_SIZENS;
    case LeftHandle:
    case RightHandle:
        return IDC_SIZEWE;
    default:
        return movable ? IDC_SIZEALL : IDC_ARROW;
    }
}

bool PassesDragThreshold(POINT offset) noexcept
{
    return std::abs(offset.x) > GetSystemMetrics(SM_CXDRAG) || std::abs(offset.y) > GetSystemMetrics(SM_CYDRAG);
}

} // namespace

bool CDragFrame::Create(HWND parent, HWND target, CDragFrameNotifySink& sink, const Behavior& behavior)
{
    Target = target;
    Sink = &sink;
    m_behavior = behavior;
    // The last window may have gone with the button still down.
    m_drag = {};
    if (!WindowObject::Create(
            {.parent = parent, .name = "DragFrame", .style = WS_CHILD | WS_VISIBLE, .exStyle = WS_EX_TRANSPARENT}))
        return false;
    UpdatePosition();
    Window().Invalidate();
    return true;
}

void CDragFrame::UpdatePosition() const
{
    Window().Place(Inflated(Target.RectIn(GetParent(Window())), FrameWidth, FrameWidth));
}

void CDragFrame::BeginDrag()
{
    OnSetCursor();
    OnLButtonDown(CursorPosition());
}

Reply CDragFrame::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SETCURSOR:
        OnSetCursor();
        return TRUE;
    case WM_SIZE:
        OnSize();
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(PointOf(message.lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(PointOf(message.lParam));
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        OnLButtonUp();
        return 0;
    case WM_RBUTTONUP:
        Sink->OnRightButtonUp();
        return 0;
    default:
        return ColoredWindow::OnMessage(message);
    }
}

void CDragFrame::OnPaint(const Canvas& canvas) const
{
    const SIZE size = SizeOf(Window().ClientRect());
    const Brush back = SolidBrush(GetColors().back);
    const Brush fore = SolidBrush(GetColors().fore);
    const Brush halftone = HalftoneBrush();
    const Pen pen = SolidPen(GetColors().fore, 1);
    const SelectedObject selectedPen(canvas, pen.get());

    const RECT sides[] = {{0, 0, FrameWidth, size.cy},
                          {0, 0, size.cx, FrameWidth},
                          {size.cx - FrameWidth, 0, size.cx, size.cy},
                          {0, size.cy - FrameWidth, size.cx, size.cy}};
    for (const RECT& side : sides)
        canvas.Fill(side);
    for (const RECT& side : sides)
    {
        const RECT line = Inflated(side, -LineInset, -LineInset);
        FillRect(canvas, &line, halftone.get());
    }
    for (size_t index = HandlesClockwise.size(); index-- > 0;)
    {
        const GrabHandle handle = HandlesClockwise[index];
        const SelectedObject selectedBrush(canvas, handle & m_behavior.handles ? fore.get() : back.get());
        const RECT square = HandleRect(handle, size);
        Rectangle(canvas, square.left, square.top, square.right, square.bottom);
    }
}

void CDragFrame::OnSize() const
{
    if (!m_behavior.ring)
        return;
    const RECT outside = Window().ClientRect();
    const RECT inside = Inflated(outside, -FrameWidth, -FrameWidth);
    Region ring = Owned(CreateRectRgnIndirect(&outside));
    if (CombineRgn(ring.get(), ring.get(), Owned(CreateRectRgnIndirect(&inside)).get(), RGN_DIFF) != ERROR)
        SetWindowRgn(Window(), ring.release(), FALSE);
}

void CDragFrame::OnSetCursor() const
{
    if (const HCURSOR cursor = LoadCursorA(nullptr, CursorOf(AllowedHandleAt(CursorPosition()), m_behavior.movable)))
        SetCursor(cursor);
}

void CDragFrame::OnLButtonDown(POINT point)
{
    const GrabHandle handle = AllowedHandleAt(point);
    const DragMode besideHandles = m_behavior.movable ? DragMode::Move : DragMode::None;
    // Capturing again would count as losing the capture, and so end the drag that it starts.
    const bool captured = GetCapture() == Window();
    m_drag = {handle == NoHandle ? besideHandles : DragMode::Resize, handle, point, true};
    if (!captured)
        SetCapture(Window());
}

// The sink may delete the frame, so these two settle the frame's state first and go on with copies.
void CDragFrame::OnMouseMove(POINT point)
{
    const Drag drag = m_drag;
    const POINT offset{point.x - drag.start.x, point.y - drag.start.y};
    if (drag.mode == DragMode::None || (drag.pending && !PassesDragThreshold(offset)))
        return;
    m_drag.pending = false;

    CDragFrameNotifySink& sink = *Sink;
    const bool moving = drag.mode == DragMode::Move;
    if (drag.pending)
        NoThrow([&] { moving ? sink.OnBeginMove() : sink.OnBeginResize(); });
    moving ? sink.OnMove(offset) : sink.OnResize(drag.handle, offset);
}

void CDragFrame::OnLButtonUp()
{
    const HWND window = Window();
    const Drag drag = std::exchange(m_drag, {});
    if (drag.mode != DragMode::None && !drag.pending)
        NoThrow([&] { drag.mode == DragMode::Move ? Sink->OnEndMove() : Sink->OnEndResize(); });
    if (GetCapture() == window)
        ReleaseCapture();
}

POINT CDragFrame::CursorPosition() const noexcept
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(Window(), &point);
    return point;
}

GrabHandle CDragFrame::AllowedHandleAt(POINT point) const
{
    const GrabHandle handle = HitTestHandle(point, SizeOf(Window().ClientRect()));
    return handle & m_behavior.handles ? handle : NoHandle;
}

} // namespace qv
