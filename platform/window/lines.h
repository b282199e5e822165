#pragma once

#include "platform/com/values.h"

#include <span>
#include <string_view>
#include <vector>

// Lines are separated by CR LF and by nothing else: a lone CR or LF is a character like any other.
namespace qv
{

inline constexpr std::wstring_view LineBreak = L"\r\n";

// Views into the text. There is always a last line, empty when the text is or when it ends with a break.
std::vector<std::wstring_view> SplitLines(std::wstring_view text);
std::vector<std::string_view> SplitLines(std::string_view text);

// With no break behind the last.
Bstr JoinLines(std::span<const std::wstring_view> lines);

} // namespace qv
