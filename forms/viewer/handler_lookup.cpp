#include "forms/viewer/handler_lookup.h"

#include <windows.h>

#include <algorithm>

namespace qv::AxFormViewer
{
namespace
{

constexpr wchar_t NoBreakSpace = 0x00A0;
constexpr wchar_t LastOfLatin1 = 0x00FF;
constexpr wchar_t LowerCaseBit = L'a' - L'A';

bool IsWhiteSpace(wchar_t character)
{
    if (character <= LastOfLatin1)
        return character == L' ' || (character >= L'\t' && character <= L'\r') || character == NoBreakSpace;
    WORD type = 0;
    return GetStringTypeW(CT_CTYPE1, &character, 1, &type) && (type & C1_SPACE);
}

wchar_t Folded(wchar_t character)
{
    return character >= L'A' && character <= L'Z' ? character | LowerCaseBit : character;
}

// Moves past the word if it comes next.
bool Skip(const wchar_t*& at, const wchar_t* end, std::wstring_view word)
{
    for (const wchar_t wanted : word)
    {
        while (at != end && IsWhiteSpace(*at))
            ++at;
        if (at == end || Folded(*at) != Folded(wanted))
            return false;
        ++at;
    }
    return true;
}

} // namespace

// Runs for every event, mouse moves included, so it reads the text in place. It looks for the "u" of
// "sub", the rarest of the three letters, and checks each way from there.
bool MentionsHandler(std::wstring_view script, std::wstring_view handler)
{
    const auto isU = [](wchar_t character) { return (character | LowerCaseBit) == L'u'; };
    const wchar_t* const begin = script.data();
    const wchar_t* const end = begin + script.size();
    for (const wchar_t* at = begin; (at = std::find_if(at, end, isU)) != end; ++at)
    {
        const wchar_t* before = at;
        while (before != begin && IsWhiteSpace(before[-1]))
            --before;
        const wchar_t* after = at + 1;
        if (before != begin && Folded(before[-1]) == L's' && Skip(after, end, L"b") && Skip(after, end, handler))
            return true;
    }
    return false;
}

} // namespace qv::AxFormViewer
