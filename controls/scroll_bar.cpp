/*
 * Keeps a value between two bounds and shows it on a native scroll bar whose own scale is fixed,
 * with ScrollRange converting between the two. Scroll messages and keys become a request,
 * Requested gives the value it leads to, and the result is clamped before it is stored. Keys,
 * moved bounds and outside callers go through put_Value, which also places the thumb; scrolling
 * stores the value alone, so that a drag is not disturbed.
 */
#include "controls/child_frame.h"
#include "controls/classes.h"
#include "controls/scroll_range.h"
#include "platform/compat/scroll_tracking.h"
#include "platform/control/edit_child.h"

namespace qv
{
namespace
{

// These limits keep the step arithmetic within a LONG: the furthest that Requested can reach is
// 1,000,000 + 2,000,000 = 3,000,000.
constexpr LONG LargestBound = 1'000'000;
constexpr auto IsBound = Within(-LargestBound, LargestBound);
constexpr auto IsStep = Within(0, 2 * LargestBound);

// Value stands after both bounds because Store checks it against them: with the default range of 0
// to 100, a value of 500 is refused until MaxValue has been raised.
constexpr PersistedProperty PropertyMap[] = {
    {L"Enabled", DISPID_ENABLED},        {L"MinValue", DISPID_QV_MIN},        {L"MaxValue", DISPID_QV_MAX},
    {L"SmallStep", DISPID_QV_SMALLSTEP}, {L"LargeStep", DISPID_QV_LARGESTEP}, {L"Value", DISPID_QV_VALUE},
};

// The scroll request that a key stands for.
std::optional<UINT> RequestOf(WPARAM key) noexcept
{
    switch (key)
    {
    case VK_PRIOR:
        return SB_PAGEUP;
    case VK_NEXT:
        return SB_PAGEDOWN;
    case VK_HOME:
        return SB_TOP;
    case VK_END:
        return SB_BOTTOM;
    case VK_LEFT:
    case VK_UP:
        return SB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN:
        return SB_LINEDOWN;
    default:
        return std::nullopt;
    }
}

// Orientation is SBS_HORZ or SBS_VERT. Value always lies between Min and Max.
template <class Interface, DWORD Orientation>
class ScrollBar : public ChildControl<Interface>
{
public:
    STDMETHODIMP get_Min(LONG* bound) override { return CopyOut(bound, Min); }
    STDMETHODIMP put_Min(LONG bound) override { return SetBound(DISPID_QV_MIN, Min, bound); }
    STDMETHODIMP get_Max(LONG* bound) override { return CopyOut(bound, Max); }
    STDMETHODIMP put_Max(LONG bound) override { return SetBound(DISPID_QV_MAX, Max, bound); }

    STDMETHODIMP get_SmallStep(LONG* step) override { return CopyOut(step, SmallStep); }
    STDMETHODIMP put_SmallStep(LONG step) override
    {
        return this->SetProperty(DISPID_QV_SMALLSTEP, SmallStep, step, IsStep);
    }

    STDMETHODIMP get_LargeStep(LONG* step) override { return CopyOut(step, LargeStep); }
    STDMETHODIMP put_LargeStep(LONG step) override
    {
        return this->SetProperty(DISPID_QV_LARGESTEP, LargeStep, step, IsStep);
    }

    STDMETHODIMP get_Value(LONG* value) override { return CopyOut(value, Value); }
    STDMETHODIMP put_Value(LONG value) override
    {
        return this->ChangeProperty(DISPID_QV_VALUE, [&] {
            Store(value);
            PlaceThumb();
        });
    }

    STDMETHODIMP get__Default(LONG* value) override { return get_Value(value); }
    STDMETHODIMP put__Default(LONG value) override { return put_Value(value); }

protected:
    ScrollBar(REFCLSID id, REFIID events) : ChildControl<Interface>(ControlClass{id, events, PropertyMap}) {}

private:
    ScrollRange Range() const noexcept { return {Min, Max}; }

    void Store(LONG value)
    {
        Require(Range().Contains(value), E_INVALIDARG);
        Value = value;
    }

    void PlaceThumb() const noexcept
    {
        // Without a child only Value counts; OnChildCreated places the thumb later. For 0 to 100,
        // a Value of 25 sits at 25 * 10,000 / 100 = 2,500.
        if (this->Child())
            SetScrollPos(this->Child(), SB_CTL, Range().ThumbPosition(Value), TRUE);
    }

    HRESULT SetBound(DISPID property, LONG& member, LONG bound) noexcept
    {
        return this->ChangeProperty(property, [&] {
            Require(IsBound(bound), E_INVALIDARG);
            // The new bound must be in place before Range() is asked, as put_Value checks against
            // it. If Max goes from 100 to 10 while Value is 40, Nearest gives 10 and Value follows
            // to 10.
            const LONG previous = std::exchange(member, bound);
            const HRESULT followed = put_Value(Range().Nearest(Value));
            // A sink has kept Value where it was. Outside the range it could be saved but never loaded.
            if (FAILED(followed) || !Range().Contains(Value))
            {
                member = previous;
                throw CHResult(FAILED(followed) ? E_FAIL : S_FALSE);
            }
            // Value was kept and still fits, but its place on the scale may be another: 40 of 100
            // lies at 4,000, 40 of 200 at 2,000.
            if (followed == S_FALSE)
                PlaceThumb();
        });
    }

    // Where a request leads, before the range has its say.
    LONG Requested(UINT request, int thumbPosition) const noexcept
    {
        switch (request)
        {
        case SB_LINEUP:
            return Value - SmallStep;
        case SB_LINEDOWN:
            return Value + SmallStep;
        case SB_PAGEUP:
            return Value - LargeStep;
        case SB_PAGEDOWN:
            return Value + LargeStep;
        case SB_THUMBTRACK:
            return Range().ValueAt(thumbPosition);
        case SB_TOP:
            return Range().low;
        case SB_BOTTOM:
            return Range().high;
        // SB_THUMBPOSITION ends up here: tracking has already set the value, so letting go changes
        // nothing.
        default:
            return Value;
        }
    }

    void OnScroll(UINT request, int thumbPosition)
    {
        // The child may go on tracking a press that was made before the control was disabled, or
        // report the end of one while the control goes.
        if (!this->Enabled || m_going)
            return;
        const LONG value = Range().Nearest(Requested(request, thumbPosition));
        // Only S_OK counts as a move, as S_FALSE means that a sink has kept the old value.
        const bool moved = value != Value && this->ChangeProperty(DISPID_QV_VALUE, [&] { Store(value); }) == S_OK;
        if (moved && request == SB_THUMBTRACK)
        {
            // The thumb stays where the user holds it.
            this->Raise(DISPID_QV_SCROLL);
        }
        else if (moved || request == SB_THUMBPOSITION)
        {
            // Letting go snaps the thumb to the exact place of the value. With a range of 0 to 3,
            // position 5,000 gives the value 1, whose place is 3,333.
            PlaceThumb();
            this->Raise(DISPID_QV_CHANGE);
        }
    }

    void EndMouseMode() override
    {
        ReleaseScrollBarButton(this->Child());
        ChildControl<Interface>::EndMouseMode();
        // A thumb that was being dragged goes back to where the value puts it.
        PlaceThumb();
    }

    typename ScrollBar::ChildDescription DescribeChild() const override { return {"ScrollBar", Orientation}; }

    void OnChildCreated() override
    {
        // The window's scale stays the same, so a new bound only moves the thumb. Its end of
        // 10,000 also fits the 16 bits in which a scroll message carries the position.
        Require(SetScrollRange(this->Child(), SB_CTL, 0, ScrollRange::LastThumbPosition, TRUE));
        ChildControl<Interface>::OnChildCreated();
        RequireOk(put_Value(Value));
    }

    Reply OnMessage(const Message& message) override
    {
        if (message.id == WM_DESTROY)
        {
            // A bar that goes while it tracks a press must end the tracking too.
            m_going = true;
            // The release can come back as a scroll message; m_going makes OnScroll drop it, so
            // that no scroll event is raised for a control on its way out.
            ReleaseScrollBarButton(this->Child());
            m_going = false;
        }
        if (message.id != (Orientation == SBS_HORZ ? WM_HSCROLL : WM_VSCROLL))
            return ChildControl<Interface>::OnMessage(message);
        OnScroll(LOWORD(message.wParam), HIWORD(message.wParam));
        return 0;
    }

    std::optional<HRESULT> PreTranslateAccelerator(MSG& message) override
    {
        const std::optional<UINT> request = RequestOf(message.wParam);
        if (!IsKeyFor(this->Child(), message) || !request)
            return std::nullopt;
        // RequestOf gives no thumb requests, so the position of 0 is never read.
        const LONG value = Range().Nearest(Requested(*request, 0));
        if (value != Value && SUCCEEDED(put_Value(value)))
            this->Raise(DISPID_QV_CHANGE);
        // The key counts as used even at the end of the range, where the value stays.
        return S_OK;
    }

    // Min may be greater than Max: ScrollRange sorts the two, and Home still goes to the lower
    // one.
    LONG Min = 0;
    LONG Max = 100;
    LONG SmallStep = 1;
    LONG LargeStep = 10;
    LONG Value = 0;
    bool m_going = false;
};

class CQvHorzScrollBar : public ScrollBar<IQvHorzScrollBar, SBS_HORZ>
{
public:
    CQvHorzScrollBar() : ScrollBar(CLSID_CQvHorzScrollBar, DIID__IQvHorzScrollBarEvents) {}
};

class CQvVertScrollBar : public ScrollBar<IQvVertScrollBar, SBS_VERT>
{
public:
    CQvVertScrollBar() : ScrollBar(CLSID_CQvVertScrollBar, DIID__IQvVertScrollBarEvents) {}
};

} // namespace

const CreateFunction CreateQvHorzScrollBar = CreateInstance<CQvHorzScrollBar>;
const CreateFunction CreateQvVertScrollBar = CreateInstance<CQvVertScrollBar>;

} // namespace qv
