#pragma once

#include <string>
#include <string_view>

// Our windows are ANSI windows. Text crosses to and from them in the thread's ANSI code page, and
// characters that it lacks become its default character.
namespace qv
{

std::string ToAnsi(std::wstring_view text);
std::wstring ToWide(std::string_view text);

} // namespace qv
