#pragma once

#include "platform/com/collection.h"

namespace qv
{

// Hands out a stored dispatch pointer as a VARIANT.
struct _CopyVariantFromAdaptIDispatch
{
    using Stored = ComPtr<IDispatch>;
    using Element = VARIANT;

    static HRESULT copy(VARIANT* destination, const Stored* source) noexcept
    {
        if (!destination || !source)
            return E_POINTER;
        destination->vt = VT_DISPATCH;
        return source->CopyTo(&destination->pdispVal);
    }
};

// The controls of a form's items as they were when the collection was made.
template <class Interface>
using ItemCollection = Collection<Interface, _CopyVariantFromAdaptIDispatch>;

} // namespace qv
