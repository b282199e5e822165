#pragma once

#include "platform/com/stock_types.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qv
{

enum class Registration
{
    Add,
    Remove
};

using Replacements = std::map<std::wstring, std::wstring, std::less<>>;

// Runs a registry script:
//
//     HKCR
//     {
//         NoRemove CLSID                          never removed
//         {
//             ForceRemove %CLSID% = s 'A class'   deleted whole before it is written, and on removal
//             {
//                 Plain                           removed when no key is left below it
//                 val Name = s '%MODULE%'         a named value
//             }
//         }
//     }
//
// Names between percent signs are replaced inside words, after the script has been taken apart, so
// no character of a replacement has any meaning. A malformed script changes nothing and gives
// DISP_E_EXCEPTION.
HRESULT RunRegistryScript(std::wstring_view script, const Replacements& replacements, Registration action) noexcept;

} // namespace qv
