#pragma once

#include "controls/control_frame.h"
#include "platform/window/subclass.h"

namespace qv
{

// The frame of a control whose window is filled by one child window, which does the work.
class ChildFrame : public ControlFrame
{
public:
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;

protected:
    struct ChildDescription
    {
        const char* className;
        // Besides WS_CHILD and WS_VISIBLE.
        DWORD style;
        DWORD exStyle = 0;
        UINT id = 0;
    };

    explicit ChildFrame(const ControlClass& description);

    virtual ChildDescription DescribeChild() const = 0;
    // Gives a new child what was set before it existed. Throws to refuse the control's window.
    virtual void OnChildCreated();
    virtual SIZE ChildSize(SIZE control) const { return control; }
    // Sees the child's messages before its own procedure does.
    virtual Reply OnChildMessage(const Message&) { return Unhandled; }

    Reply OnMessage(const Message& message) override;

    // Null while the control is not active.
    WindowRef Child() const noexcept { return m_child.Window(); }
    // For what lives in the child alone: throws E_FAIL without one.
    WindowRef RequireChild() const;

    HRESULT SetEnabled(VARIANT_BOOL enabled) noexcept;
    // Ends whatever the mouse is doing in the child once the control is disabled: capture, tracking,
    // repeating. What the child reports on the way must change nothing.
    virtual void EndMouseMode();

    VARIANT_BOOL Enabled = VARIANT_TRUE;

private:
    ChildWindow m_child;
};

template <class Interface, class Frame = ChildFrame>
class ChildControl : public PackControl<Interface, Frame>
{
public:
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) override { return CopyOut(enabled, this->Enabled); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL enabled) override { return this->SetEnabled(enabled); }

protected:
    using PackControl<Interface, Frame>::PackControl;
};

} // namespace qv
