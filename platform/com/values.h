#pragma once

#include "platform/com/com_ptr.h"

#include <string>
#include <string_view>

namespace qv
{

// All of a BSTR's text, null characters included. A null BSTR is the empty text.
inline std::wstring_view TextOf(BSTR text) noexcept
{
    return text ? std::wstring_view(text, SysStringLen(text)) : std::wstring_view(L"");
}

// A BSTR's text as far as its first null character.
inline const wchar_t* CStringOf(BSTR text) noexcept
{
    return text ? text : L"";
}

constexpr VARIANT_BOOL ToVariantBool(bool value) noexcept
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// A GUID in the registry's form: braces and upper-case digits.
std::wstring GuidText(REFGUID guid);

// A copy of the text for a caller who frees it with CoTaskMemFree.
LPOLESTR TaskString(std::wstring_view text);

// An owned BSTR. A null string stays null when it is copied.
class Bstr
{
public:
    Bstr() noexcept = default;
    explicit Bstr(std::wstring_view text);
    Bstr(const Bstr& other) : Bstr(CopyOf(other.m_text)) {}
    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    ~Bstr() { SysFreeString(m_text); }

    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }

    static Bstr CopyOf(BSTR text) { return text ? Bstr(TextOf(text)) : Bstr(); }

    BSTR Get() const noexcept { return m_text; }
    std::wstring_view Text() const noexcept { return TextOf(m_text); }
    [[nodiscard]] BSTR Detach() noexcept { return std::exchange(m_text, nullptr); }

    // Frees the string and returns its address, for an out parameter.
    BSTR* Put() noexcept
    {
        *this = Bstr();
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

// An owned VARIANT, and nothing more: an array of these is an array of VARIANTs.
class Variant : public VARIANT
{
public:
    Variant() noexcept : VARIANT{} {}
    Variant(bool value) noexcept;
    Variant(int value) noexcept : Variant(static_cast<LONG>(value)) {}
    Variant(LONG value) noexcept;
    Variant(ULONG value) noexcept;
    Variant(std::wstring_view text);
    Variant(const wchar_t* text) : Variant(std::wstring_view(text ? text : L"")) {}
    Variant(const std::wstring& text) : Variant(std::wstring_view(text)) {}
    Variant(IDispatch* object) noexcept;
    // Any other pointer would quietly become a Boolean.
    Variant(const void*) = delete;

    explicit Variant(const VARIANT& other);
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other) { other.vt = VT_EMPTY; }
    ~Variant() { VariantClear(this); }

    Variant& operator=(Variant other) noexcept
    {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    // Clears the value and returns its address, for an out parameter.
    VARIANT* Put() noexcept
    {
        *this = Variant();
        return this;
    }

    bool IsObject() const noexcept { return vt == VT_DISPATCH || vt == VT_UNKNOWN; }

    // The value converted to another type. Throws when it cannot be.
    Variant As(VARTYPE type) const;
};

static_assert(sizeof(Variant) == sizeof(VARIANT));

} // namespace qv
