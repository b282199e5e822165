/*
 * Keeps written values in memory, so that they can be read back by name; the two vectors run in
 * parallel and share one index.
 */
#pragma once

#include "platform/com/object.h"
#include "platform/com/values.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv::test
{

// Keeps values in the order in which they are written.
class PropertyBag : public Implements<IPropertyBag>
{
public:
    const std::vector<std::wstring>& Names() const { return m_names; }

    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override
    {
        m_names.emplace_back(name);
        m_values.emplace_back(*value);
        return S_OK;
    }

    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override
    {
        const auto found = std::find(m_names.begin(), m_names.end(), name);
        if (found == m_names.end())
            return E_INVALIDARG;
        Variant& stored = m_values[found - m_names.begin()];
        // The type the caller has put into value is the type it gets: VT_BSTR turns a stored 40
        // into "40". VT_EMPTY takes it as stored.
        return VariantChangeType(value, &stored, 0, value->vt == VT_EMPTY ? stored.vt : value->vt);
    }

private:
    std::vector<std::wstring> m_names;
    std::vector<Variant> m_values;
};

} // namespace qv::test
