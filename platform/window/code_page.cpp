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
    std::wstring result;
    result.resize(ToWide(text, result).size());
    return result;
}

std::wstring_view ToWide(std::string_view text, std::wstring& buffer)
{
    if (text.empty())
        return {};
    // No code page makes more UTF-16 units than it has bytes.
    if (buffer.size() < text.size())
        buffer.resize(text.size());
    const auto size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), size, buffer.data(), size);
    Require(length > 0);
    return {buffer.data(), static_cast<size_t>(length)};
}

} // namespace qv
