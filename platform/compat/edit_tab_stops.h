#pragma once

#include "platform/window/window_ref.h"

namespace qv
{

// Some edit windows keep the memory of their tab stops when they are destroyed. Going back to the
// default stops first gives it up, and changes nothing that anyone could see in a window that is going.
inline void DropTabStops(WindowRef edit) noexcept
{
    edit.Send(EM_SETTABSTOPS);
}

} // namespace qv
