/*
 * Loads an accelerator table, translates a field's keys with it and passes the resulting commands
 * on to the field; Load comes first, as the table is null until then.
 */
#include "controls/clipboard_keys.h"

#include "controls/resources/resource.h"
#include "platform/com/module.h"
#include "platform/control/edit_child.h"

namespace qv
{

void ClipboardKeys::Load(UINT table)
{
    m_table = LoadAcceleratorsA(Module::Instance(), MAKEINTRESOURCEA(table));
    Require(m_table);
}

std::optional<HRESULT> ClipboardKeys::Translate(MSG& key, WindowRef edit, WindowRef control) const noexcept
{
    return TranslateEditKey(key, edit, control, m_table);
}

Reply ClipboardKeys::Perform(const Message& message, WindowRef field) noexcept
{
    // Indexed by the distance from ID_CUT, so the identifiers must follow one another in this
    // order.
    constexpr UINT actions[] = {WM_CUT, WM_COPY, WM_PASTE, WM_UNDO};
    if (message.id != WM_COMMAND || message.Command() < ID_CUT || message.Command() > ID_UNDO)
        return Unhandled;
    field.Send(actions[message.Command() - ID_CUT]);
    return 0;
}

} // namespace qv
