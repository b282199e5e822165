#pragma once

#include <cstdint>
#include <string_view>

namespace qv
{

// The room that a device-independent bitmap takes, by its own account.
struct DibLayout
{
    // The header with its masks and colour table.
    std::uint64_t infoSize;
    std::uint64_t bitsSize;
};

// From the header at the start of `info`. Throws when that is cut short or makes no sense.
DibLayout LayoutOfDib(std::string_view info);

} // namespace qv
