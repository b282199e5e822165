#pragma once

#include "platform/window/message_target.h"

// What controls have in common whose work is done by a child window: its colours, and the keys that a
// container would take for itself. An HRESULT here is what TranslateAccelerator says of a handled key.
namespace qv
{

// Whether a key has gone down with the focus on the child or inside it.
inline bool IsKeyFor(WindowRef child, const MSG& message) noexcept
{
    return message.message == WM_KEYDOWN && child.ContainsFocus();
}

// Page Up and Down, Home, End and the arrows.
constexpr bool IsNavigationKey(WPARAM key) noexcept
{
    return key >= VK_PRIOR && key <= VK_DOWN;
}

// Delivers a key to its window at once.
HRESULT KeepKey(WindowRef window, const MSG& key) noexcept;

// Types a tab character, unless the edit window is read-only.
HRESULT InsertTab(WindowRef edit) noexcept;

// To EM_SETLIMITTEXT and CB_LIMITTEXT: as much as the window can hold. The default limit of about
// 30,000 characters silently refuses typing into a longer text.
inline constexpr WPARAM NoTextLimit = 0;

// For the messages of a multi-line edit window whose parent is a control's window. In a dialog such an
// edit answers Escape by closing its parent and Tab by asking its parent to move the focus on, and the
// parent is no dialog. Here the dialog manager is left those two keys, as it is by every other control.
Reply LeaveDialogKeys(const Message& message, WindowRef edit) noexcept;

// The keys of a text field: those that move the caret, Delete, and the shortcuts of an Edit menu.
class EditKeys
{
public:
    // One of the module's accelerator tables, and its commands.
    struct Table
    {
        UINT resource;
        UINT cut;
        UINT copy;
        UINT paste;
        UINT undo;
    };

    explicit EditKeys(const Table& table) noexcept : m_table(table) {}

    // Throws when the module has no such table.
    void Load();

    // A shortcut becomes a WM_COMMAND to `control`; the other keys go straight to the field.
    std::optional<HRESULT> Translate(MSG& key, WindowRef field, HWND control) const noexcept;

    // Has the field carry out such a command. Any other message is left unhandled.
    Reply Perform(const Message& message, WindowRef field) const noexcept;

private:
    const Table m_table;
    HACCEL m_accelerators = nullptr;
};

// The answer to a WM_CTLCOLOR message. An invalid colour leaves the child its default colours.
Reply ColorChild(const Message& message, OLE_COLOR back, OLE_COLOR fore, HBRUSH background) noexcept;

} // namespace qv
