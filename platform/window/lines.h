#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lines are separated by CR LF and by nothing else: a lone CR or LF is a character like any other.
namespace qv
{

inline constexpr std::wstring_view LineBreak = L"\r\n";

// Views into the text. There is always a last line, empty when the text is or when it ends with a break.
std::vector<std::wstring_view> SplitLines(std::wstring_view text);

// With no break behind the last.
template <class Lines>
std::wstring JoinLines(const Lines& lines)
{
    std::wstring text;
    std::wstring_view separator;
    for (const auto& line : lines)
    {
        text.append(separator).append(line);
        separator = LineBreak;
    }
    return text;
}

} // namespace qv
