#pragma once

#include "platform/window/message_target.h"

// What controls have in common whose work is done by a child window that takes text.
namespace qv
{

// Page Up, Page Down, End, Home and the four arrows.
constexpr bool IsNavigationKey(WPARAM key) noexcept
{
    return key >= VK_PRIOR && key <= VK_DOWN;
}

// The pre-translation of a WM_KEYDOWN. Caret keys and Delete go straight to `edit`, before the container
// can take them for itself; the keys of the table become commands to `control`. Nothing for any other.
std::optional<HRESULT> TranslateEditKey(MSG& key, WindowRef edit, WindowRef control, HACCEL accelerators) noexcept;

// The answer to a WM_CTLCOLOR message. An invalid colour leaves the child its default colours.
Reply ColorChild(const Message& message, OLE_COLOR back, OLE_COLOR fore, HBRUSH background) noexcept;

} // namespace qv
