#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/enumerator.h"

namespace qv
{

// An automation collection over a fixed list of objects. Interface has Item, _NewEnum and Count;
// Policy turns an object into the VARIANT that the enumerator hands out.
template <class Interface, class Policy>
class Collection : public Implements<Dual<Interface>>
{
public:
    explicit Collection(std::vector<ComPtr<IDispatch>> objects) : m_objects(std::move(objects)) {}

    STDMETHODIMP get_Item(LONG index, IDispatch** object) override
    {
        if (!object)
            return E_POINTER;
        if (index < 1)
            return NullOut(object, E_INVALIDARG);
        if (static_cast<size_t>(index) > m_objects.size())
            return NullOut(object, E_FAIL);
        return m_objects[index - 1].CopyTo(object);
    }

    STDMETHODIMP get__NewEnum(IUnknown** enumerator) override
    {
        return Enumerator<IEnumVARIANT, Policy>::Hand(enumerator, m_objects);
    }

    STDMETHODIMP get_Count(LONG* count) override { return CopyOut(count, static_cast<LONG>(m_objects.size())); }

private:
    const std::vector<ComPtr<IDispatch>> m_objects;
};

} // namespace qv
