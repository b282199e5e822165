#pragma once

#include <string>
#include <string_view>
#include <vector>

// An event handler as it stands in a script: a procedure between two comment lines that mark it.
namespace qv
{

inline constexpr std::wstring_view DefaultHandlerBody = L"\t'Todo : Add the event handler here!";

// The line by which a block is found again.
std::wstring MakeBeginMarker(const std::wstring& source, const std::wstring& event);

std::vector<std::wstring> MakeEventHandlerBlock(const std::wstring& source, const std::wstring& event,
                                                const std::wstring& parameters, std::wstring_view body);

} // namespace qv
