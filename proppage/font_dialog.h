#pragma once

#include "platform/com/com_ptr.h"

namespace qv
{

// A new font from the system's font dialog, which starts at `current` unless that is null.
// Null when the user cancels. Throws on failure.
ComPtr<IFontDisp> AskForFont(HWND owner, IDispatch* current);

} // namespace qv
