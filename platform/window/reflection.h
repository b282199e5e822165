#pragma once

#include "platform/com/stock_types.h"

namespace qv
{

// The notifications that a container sends back to the control they came from, as OCM__BASE + id.
constexpr bool IsReflectable(UINT id) noexcept
{
    switch (id)
    {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return true;
    default:
        return id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC;
    }
}

} // namespace qv
