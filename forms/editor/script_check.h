#pragma once

#include "platform/com/values.h"

#include <optional>

namespace qv::AxFormEditor
{

struct ScriptError
{
    Bstr source;
    // Counted from 1.
    LONG line = 0;
    LONG number = 0;
    Bstr description;
};

// Gives the text to a Script Control of its own, which knows no constants, items or exposed objects.
// Throws when the check cannot be made.
std::optional<ScriptError> FindScriptError(const Bstr& text);

} // namespace qv::AxFormEditor
