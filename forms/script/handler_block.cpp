#include "forms/script/handler_block.h"

#include "platform/window/lines.h"

namespace qv
{
namespace
{

std::wstring MakeHandlerName(const std::wstring& source, const std::wstring& event)
{
    return source + L'_' + event;
}

std::wstring MakeEndMarker(const std::wstring& source, const std::wstring& event)
{
    return L"'@@QVF_EVENT_HANDLER_END(" + source + L',' + event + L')';
}

} // namespace

std::wstring MakeBeginMarker(const std::wstring& source, const std::wstring& event)
{
    return L"'@@QVF_EVENT_HANDLER_BEGIN(" + source + L',' + event + L')';
}

std::vector<std::wstring> MakeEventHandlerBlock(const std::wstring& source, const std::wstring& event,
                                                const std::wstring& parameters, std::wstring_view body)
{
    std::vector<std::wstring> block{L"", MakeBeginMarker(source, event),
                                    L"Sub " + MakeHandlerName(source, event) + L" ( " + parameters + L" ) "};
    for (const std::wstring_view line : SplitLines(body))
        block.emplace_back(line);
    block.insert(block.end(), {L"End Sub", MakeEndMarker(source, event), L""});
    return block;
}

} // namespace qv
