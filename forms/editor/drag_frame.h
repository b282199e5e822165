#pragma once

#include "forms/editor/colored_window.h"
#include "forms/editor/grab_handles.h"

namespace qv
{

// Hears what the mouse does to a frame. Offsets count from where the button went down.
//
// Any of these may delete the frame. A move that follows such a begin is still reported.
class CDragFrameNotifySink
{
public:
    virtual void OnBeginMove() = 0;
    virtual void OnMove(POINT offset) = 0;
    virtual void OnEndMove() = 0;
    virtual void OnBeginResize() = 0;
    virtual void OnResize(GrabHandle handle, POINT offset) = 0;
    virtual void OnEndResize() = 0;
    virtual void OnRightButtonUp() = 0;

    // The COM object that the sink lives in. It is held while the frame handles a message.
    virtual ComPtr<IUnknown> SinkOwner() noexcept = 0;

protected:
    ~CDragFrameNotifySink() = default;
};

// The ring with grab handles around a selected window. It reports drags, and changes nothing itself.
class CDragFrame final : public ColoredWindow
{
public:
    struct Behavior
    {
        GrabHandle handles = AllHandles;
        // A press beside the handles starts a move.
        bool movable = true;
        // The inside lets the mouse through.
        bool ring = false;
    };

    CDragFrame() noexcept : ColoredWindow({SystemColor(COLOR_HIGHLIGHTTEXT), SystemColor(COLOR_HIGHLIGHT)}) {}

    static constexpr LONG GetFrameWidth() noexcept { return FrameWidth; }

    bool Create(HWND parent, HWND target, CDragFrameNotifySink& sink, const Behavior& behavior);

    // Follows the target.
    void UpdatePosition() const;
    void SetHandles(GrabHandle handles) noexcept { SetShown(m_behavior.handles, handles); }

    // As if the left button had just gone down on the frame, where the cursor is.
    void BeginDrag();

private:
    enum class DragMode
    {
        None,
        Move,
        Resize
    };

    struct Drag
    {
        DragMode mode = DragMode::None;
        GrabHandle handle = NoHandle;
        POINT start{};
        // The button is down, but the mouse has not gone far enough for a drag.
        bool pending = false;
    };

    Reply OnMessage(const Message& message) override;
    ComPtr<IUnknown> KeepAlive() noexcept override { return Sink->SinkOwner(); }

    void OnPaint(const Canvas& canvas) const override;
    void OnSize() const;
    void OnSetCursor() const;
    void OnLButtonDown(POINT point);
    void OnMouseMove(POINT point);
    void OnLButtonUp();

    POINT CursorPosition() const noexcept;
    GrabHandle AllowedHandleAt(POINT point) const;

    WindowRef Target;
    CDragFrameNotifySink* Sink = nullptr;
    Behavior m_behavior;
    Drag m_drag;
};

} // namespace qv
