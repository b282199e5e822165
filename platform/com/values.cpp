#include "platform/com/values.h"

#include <new>

namespace qv
{

std::wstring GuidText(REFGUID guid)
{
    wchar_t text[64];
    Require(StringFromGUID2(guid, text, std::size(text)) != 0);
    return text;
}

LPOLESTR TaskString(std::wstring_view text)
{
    auto* const copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    if (!copy)
        throw std::bad_alloc();
    copy[text.copy(copy, text.size())] = L'\0';
    return copy;
}

Bstr::Bstr(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
{
    if (!m_text)
        throw std::bad_alloc();
}

Variant::Variant(bool value) noexcept : Variant()
{
    vt = VT_BOOL;
    boolVal = ToVariantBool(value);
}

Variant::Variant(LONG value) noexcept : Variant()
{
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(ULONG value) noexcept : Variant()
{
    vt = VT_UI4;
    ulVal = value;
}

Variant::Variant(std::wstring_view text) : Variant()
{
    bstrVal = Bstr(text).Detach();
    vt = VT_BSTR;
}

Variant::Variant(IDispatch* object) noexcept : Variant()
{
    vt = VT_DISPATCH;
    pdispVal = ComPtr(object).Detach();
}

Variant::Variant(const VARIANT& other) : Variant()
{
    RequireOk(VariantCopy(this, const_cast<VARIANT*>(&other)));
}

Variant Variant::As(VARTYPE type) const
{
    Variant converted;
    RequireOk(VariantChangeType(&converted, const_cast<Variant*>(this), 0, type));
    return converted;
}

} // namespace qv
