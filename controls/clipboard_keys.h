#pragma once

#include "platform/window/message_target.h"

namespace qv
{

// Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+Z in a field, which a container would otherwise take for its own Edit menu.
class ClipboardKeys
{
public:
    // Throws when the module has no such accelerator table.
    void Load(UINT table);

    // As TranslateEditKey, with this table.
    std::optional<HRESULT> Translate(MSG& key, WindowRef edit, WindowRef control) const noexcept;

    // Has the field carry out such a command. Any other message is left unhandled.
    static Reply Perform(const Message& message, WindowRef field) noexcept;

private:
    HACCEL m_table = nullptr;
};

} // namespace qv
