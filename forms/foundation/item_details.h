#pragma once

#include "platform/com/dispatch.h"

namespace qv
{

// The getters that the editor's and the viewer's details objects share. Such an object remembers
// only whom to ask about which item, and whatever its owner refuses is an E_FAIL.
template <class Interface, class Owner>
class ItemDetails : public Implements<Dual<Interface>>
{
public:
    ItemDetails(Owner* owner, IDispatch* item) : m_item(item), m_owner(owner) {}

    STDMETHODIMP get_Item(IDispatch** item) override { return m_item.CopyTo(item); }
    STDMETHODIMP get_ClassId(BSTR* classId) override { return Ask(&Owner::GetItemClassId, classId); }
    STDMETHODIMP get_Name(BSTR* name) override { return Ask(&Owner::GetItemName, name); }
    STDMETHODIMP get_Tag(BSTR* tag) override { return Ask(&Owner::GetItemTag, tag); }
    STDMETHODIMP get_Left(LONG* left) override { return AskPosition(&Position::left, left); }
    STDMETHODIMP get_Top(LONG* top) override { return AskPosition(&Position::top, top); }
    STDMETHODIMP get_Width(LONG* width) override { return AskPosition(&Position::width, width); }
    STDMETHODIMP get_Height(LONG* height) override { return AskPosition(&Position::height, height); }
    STDMETHODIMP get_TabNumber(LONG* number) override { return AskPosition(&Position::tabNumber, number); }

protected:
    struct Position
    {
        LONG left;
        LONG top;
        LONG width;
        LONG height;
        LONG tabNumber;
    };

    // Calls one of the owner's item methods for our item.
    template <class Method, class... Arguments>
    HRESULT Forward(Method method, Arguments... arguments) const
    {
        // Copies, because an event of the owner may release this object.
        const ComPtr<Owner> owner = m_owner;
        const ComPtr<IDispatch> item = m_item;
        return SUCCEEDED((owner.Get()->*method)(item.Get(), arguments...)) ? S_OK : E_FAIL;
    }

    template <class Method, class Value>
    HRESULT Ask(Method method, Value* value) const
    {
        return value ? Forward(method, value) : E_POINTER;
    }

    HRESULT ReadPosition(Position& at) const
    {
        return Forward(&Owner::GetItemPosition, &at.left, &at.top, &at.width, &at.height, &at.tabNumber);
    }

private:
    HRESULT AskPosition(LONG Position::*field, LONG* value) const
    {
        if (!value)
            return E_POINTER;
        Position position{};
        return SUCCEEDED(ReadPosition(position)) ? CopyOut(value, position.*field) : E_FAIL;
    }

    const ComPtr<IDispatch> m_item;
    const ComPtr<Owner> m_owner;
};

} // namespace qv
