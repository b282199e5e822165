#include "platform/window/lines.h"

namespace qv
{

std::vector<std::wstring_view> SplitLines(std::wstring_view text)
{
    std::vector<std::wstring_view> lines;
    for (size_t length = 0; (length = text.find(LineBreak)) != text.npos;)
    {
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length + LineBreak.size());
    }
    lines.push_back(text);
    return lines;
}

} // namespace qv
