#include "platform/compat/edit_lines.h"

namespace qv
{
namespace
{

// The length of the text, in whatever units the window counts positions in.
size_t EndPosition(WindowRef edit) noexcept
{
    const LRESULT lastLine = edit.Send(EM_LINEINDEX, edit.Send(EM_GETLINECOUNT) - 1);
    return lastLine + edit.Send(EM_LINELENGTH, lastLine);
}

} // namespace

void EditLines::Select(size_t from, size_t to) const
{
    // An ANSI window should count bytes, but those that keep UTF-16 inside count its units.
    // The two differ in a multi-byte code page.
    if (EndPosition(m_edit) < m_text.size())
    {
        from = ToWide({m_text.data(), from}).size();
        to = ToWide({m_text.data(), to}).size();
    }
    m_edit.Send(EM_SETSEL, from, static_cast<LPARAM>(to));
}

} // namespace qv
