#pragma once

#include "forms/foundation/hresult.h"
#include "platform/control/control.h"

#include "qv_control_pack.h"

#include <functional>

namespace qv
{

// The usual tests of a value that is put.
bool IsBoolean(LONG value) noexcept;
bool IsColor(OLE_COLOR value) noexcept;

constexpr auto Within(LONG low, LONG high) noexcept
{
    return [=](LONG value) { return low <= value && value <= high; };
}

// The body of a getter of a text. A null text stays null.
HRESULT CopyTextOut(BSTR* target, const std::function<Bstr()>& text) noexcept;

// What all the controls of the pack share: the setter sequence, events and the persisted preamble.
class ControlFrame : public Control
{
public:
    // They persist to streams and storages only.
    void* FindInterface(REFIID iid) noexcept
    {
        return iid == IID_IPersistPropertyBag ? nullptr : Control::FindInterface(iid);
    }

    STDMETHODIMP SetClientSite(IOleClientSite* site) override;

protected:
    explicit ControlFrame(const ControlClass& description);

    // Asks the sinks, then goes on as ChangeUnasked. S_FALSE when one refuses.
    HRESULT ChangeProperty(DISPID property, const std::function<void()>& change) noexcept;

    // Runs `change`, which validates and stores and throws to fail, then tells everyone.
    HRESULT ChangeUnasked(DISPID property, const std::function<void()>& change) noexcept;

    // The setter of a property that is no more than a member.
    template <class Value, class Test>
    HRESULT SetProperty(DISPID property, Value& member, Value value, Test isValid) noexcept
    {
        return ChangeProperty(property, [&] {
            Require(isValid(value), E_INVALIDARG);
            member = value;
        });
    }

    // The setter of a font or a picture. With `copy` it stores a copy in place of the caller's object.
    template <class Object>
    HRESULT SetObject(DISPID property, ComPtr<Object>& member, Object* object,
                      ComPtr<Object> (*copy)(Object*) = nullptr) noexcept
    {
        return ChangeProperty(property, [&] {
            Require(object, E_POINTER);
            member = copy ? copy(object) : object;
        });
    }

    // A handler may deactivate or release the control. Window procedures keep the object alive meanwhile.
    void Raise(DISPID event) { m_events.FireUntilFailure(event); }

    // Reports a change that the user has made in a child window. Returns the message's result.
    LRESULT OnUserChange(DISPID property, DISPID event);

    // Called when the site is set, and not again when the container's colours change.
    virtual void TakeAmbientColors() {}

private:
    std::vector<PersistedField> PersistedFields() override;

    EventSource m_events;
    LONG _reserved0 = 0;
    LONG _reserved1 = 0;
};

// A frame together with the control's own interface. The class templates that stand on this one
// each implement a group of properties that several of the interfaces have in common.
template <class Interface, class Frame = ControlFrame>
class PackControl : public Implements<Frame, Dual<Interface>, ISupportErrorInfo>
{
public:
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override { return iid == __uuidof(Interface) ? S_OK : S_FALSE; }

protected:
    using Implements<Frame, Dual<Interface>, ISupportErrorInfo>::Implements;
};

} // namespace qv
