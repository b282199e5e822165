#pragma once

#include <functional>
#include <string>
#include <string_view>

// The names of the form, its items and the exposed objects, which the script uses as identifiers.
namespace qv::AxFormEditor
{

// Letters, digits and underscores, and no digit in front.
bool IsValidName(std::wstring_view name);

// Without regard to case.
bool IsSameName(const std::wstring& a, const std::wstring& b);

using NameTest = std::function<bool(const std::wstring&)>;

// The base with the lowest counter, from 1, that gives an available name.
std::wstring MakeUniqueName(const std::wstring& base, const NameTest& isAvailable);

// "Text Box" gives TextBox1. A type name that cannot be made into a name gives Object1.
std::wstring MakeDefaultName(std::wstring userType, const NameTest& isAvailable);

} // namespace qv::AxFormEditor
