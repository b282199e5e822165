#include "platform/window/lines.h"

#include <algorithm>

namespace qv
{
namespace
{

template <class Char>
std::vector<std::basic_string_view<Char>> Split(std::basic_string_view<Char> text)
{
    std::vector<std::basic_string_view<Char>> lines;
    lines.reserve(std::ranges::count(text, '\n') + 1);
    const Char* const end = text.data() + text.size();
    const Char* start = text.data();
    for (const Char* next = start; (next = std::find(next, end, '\n')) != end; ++next)
    {
        if (next != start && next[-1] == '\r')
            lines.emplace_back(std::exchange(start, next + 1), next - 1);
    }
    lines.emplace_back(start, end);
    return lines;
}

} // namespace

std::vector<std::wstring_view> SplitLines(std::wstring_view text)
{
    return Split(text);
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    return Split(text);
}

Bstr JoinLines(std::span<const std::wstring_view> lines)
{
    size_t length = lines.empty() ? 0 : (lines.size() - 1) * LineBreak.size();
    for (const std::wstring_view line : lines)
        length += line.size();

    // Filled in place: growing and copying a long text would cost more than all the rest.
    Bstr text;
    wchar_t* next = *text.Put() = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    Require(next);
    for (const std::wstring_view& line : lines)
    {
        if (&line != lines.data())
            next = std::ranges::copy(LineBreak, next).out;
        next = std::ranges::copy(line, next).out;
    }
    return text;
}

} // namespace qv
