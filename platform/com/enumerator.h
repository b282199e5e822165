#pragma once

#include "platform/com/object.h"

#include <algorithm>
#include <vector>

namespace qv
{

// Any IEnum interface over a list that is fixed when the enumerator is made.
//
// Policy names the types `Stored` and `Element`, and has a function
// `static HRESULT copy(Element*, const Stored*)` that fails only for a null argument.
template <class Interface, class Policy>
class Enumerator : public Implements<Interface>
{
public:
    using Elements = std::vector<typename Policy::Stored>;

    explicit Enumerator(Elements elements, size_t position = 0) : m_elements(std::move(elements)), m_next(position) {}

    // The body of a method that hands out a new enumerator.
    template <class Target>
    static HRESULT Hand(Target** target, const Elements& elements, size_t position = 0) noexcept
    {
        return NoThrow([&] { return MakeObject<Enumerator>(elements, position).CopyTo(target); });
    }

    STDMETHODIMP Next(ULONG count, typename Policy::Element* elements, ULONG* fetched) override
    {
        if (!elements || (!fetched && count != 1))
            return E_POINTER;
        ULONG copied = 0;
        while (copied < count && m_next < m_elements.size())
            Policy::copy(&elements[copied++], &m_elements[m_next++]);
        CopyOut(fetched, copied);
        return copied == count ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG count) override
    {
        const size_t skipped = std::min<size_t>(count, m_elements.size() - m_next);
        m_next += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override
    {
        m_next = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** clone) override { return Hand(clone, m_elements, m_next); }

private:
    const Elements m_elements;
    size_t m_next;
};

// The policy of an enumerator of interface pointers.
template <class Interface>
struct CopyInterface
{
    using Stored = ComPtr<Interface>;
    using Element = Interface*;

    static HRESULT copy(Element* destination, const Stored* source) noexcept { return source->CopyTo(destination); }
};

} // namespace qv
