#pragma once

#include "platform/com/failure.h"

#include <cstdint>
#include <cstring>
#include <string_view>

// Looking into the bytes of a file that may be damaged. Reaching beyond them throws.
namespace qv
{

inline std::string_view Slice(std::string_view bytes, std::uint64_t offset, std::uint64_t size)
{
    Require(offset <= bytes.size() && size <= bytes.size() - offset);
    return bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(size));
}

template <class Value>
Value ValueAt(std::string_view bytes, std::uint64_t offset = 0)
{
    Value value;
    std::memcpy(static_cast<void*>(&value), Slice(bytes, offset, sizeof value).data(), sizeof value);
    return value;
}

} // namespace qv
