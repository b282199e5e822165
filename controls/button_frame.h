#pragma once

#include "controls/captioned.h"
#include "controls/child_frame.h"

namespace qv
{

// Registers "QvButton": the system's button without double clicks, so that every click counts, and
// without a background.
void RegisterButtonClass() noexcept;

// The frame of the controls that are an owner-drawn button.
class ButtonFrame : public ChildFrame
{
protected:
    struct FaceState
    {
        bool pressed;
        bool focused;
    };

    using ChildFrame::ChildFrame;

    // Paints off screen. If it throws, nothing is shown.
    virtual void PaintFace(const Canvas& canvas, const RECT& bounds, FaceState state) const = 0;
    virtual void OnClick() { Raise(DISPID_QV_CLICK); }

    static void PaintFocusFrame(const Canvas& canvas, const RECT& frame);

private:
    ChildDescription DescribeChild() const override;
    Reply OnChildMessage(const Message& message) override;
    Reply OnMessage(const Message& message) override;
    void InvalidateView() override;
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;
};

template <class Interface>
using ButtonControl = Captioned<ChildControl<Interface, ButtonFrame>>;

} // namespace qv
