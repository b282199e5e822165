#include "platform/window/code_page.h"

#include "platform/com/failure.h"

namespace qv
{

std::string ToAnsi(std::wstring_view text)
{
    if (text.empty())
        return {};
    const auto convert = [&](char* buffer, int size) {
        const int length = WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), buffer,
                                               size, nullptr, nullptr);
        Require(length > 0);
        return length;
    };
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), static_cast<int>(result.size()));
    return result;
}

std::wstring ToWide(std::string_view text)
{
    if (text.empty())
        return {};
    // No code page makes more UTF-16 units than it has bytes.
    const auto size = static_cast<int>(text.size());
    std::wstring result(text.size(), L'\0');
    result.resize(MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), size, result.data(), size));
    Require(!result.empty());
    return result;
}

} // namespace qv
