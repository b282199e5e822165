#pragma once

#include <string>
#include <string_view>

// Our windows are ANSI windows. Text crosses to and from them in the thread's ANSI code page, and
// characters that it lacks become its default character.
namespace qv
{

std::string ToAnsi(std::wstring_view text);
std::wstring ToWide(std::string_view text);
// For many texts in a row. The result lies in the buffer, which grows when it has to.
std::wstring_view ToWide(std::string_view text, std::wstring& buffer);

} // namespace qv
