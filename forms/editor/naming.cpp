/*
 * Checks names and builds new ones by numbering a base until the caller's test accepts the result.
 */
#include "forms/editor/naming.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace qv::AxFormEditor
{
namespace
{

bool IsNameCharacter(wchar_t character)
{
    return std::iswalnum(character) || character == L'_';
}

} // namespace

bool IsValidName(std::wstring_view name)
{
    return !name.empty() && !std::iswdigit(name.front()) && std::ranges::all_of(name, IsNameCharacter);
}

bool IsSameName(const std::wstring& a, const std::wstring& b)
{
    // The sizes are compared first because _wcsicmp stops at a null character and would ignore
    // whatever follows it.
    return a.size() == b.size() && _wcsicmp(a.c_str(), b.c_str()) == 0;
}

std::wstring MakeUniqueName(const std::wstring& base, const NameTest& isAvailable)
{
    for (size_t counter = 1;; ++counter)
    {
        if (std::wstring name = base + std::to_wstring(counter); isAvailable(name))
            return name;
    }
}

std::wstring MakeDefaultName(std::wstring userType, const NameTest& isAvailable)
{
    std::erase_if(userType, std::not_fn(IsNameCharacter));
    // "Text Box" has become "TextBox" by now. "3D Box" becomes "3DBox", which starts with a digit,
    // so Object is the base.
    return MakeUniqueName(IsValidName(userType) ? userType : L"Object", isAvailable);
}

} // namespace qv::AxFormEditor
