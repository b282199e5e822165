#pragma once

#include "platform/window/code_page.h"
#include "platform/window/lines.h"
#include "platform/window/window_ref.h"

namespace qv
{

// The lines that a multi-line edit window holds at one moment, split at CR LF.
//
// Makes up for edit windows whose own lines are not those of the text: some start a new one at a lone
// LF, others in the middle of a long line. So nothing here goes by the window's line numbers.
class EditLines
{
public:
    // Throws when the window is gone.
    explicit EditLines(WindowRef edit) : m_edit(edit), m_text(edit.AnsiText()), m_lines(SplitLines(m_text)) {}
    EditLines(const EditLines&) = delete;

    size_t Count() const noexcept { return m_lines.size(); }
    // Valid until the next line is asked for.
    std::wstring_view Read(size_t line) const { return ToWide(m_lines[line], m_buffer); }

    // Offsets into the text: of a line's first character, and behind its last.
    size_t StartOf(size_t line) const noexcept { return m_lines[line].data() - m_text.data(); }
    size_t EndOf(size_t line) const noexcept { return StartOf(line) + m_lines[line].size(); }

    // Selects what lies between two such offsets.
    void Select(size_t from, size_t to) const;

private:
    WindowRef m_edit;
    std::string m_text;
    std::vector<std::string_view> m_lines;
    mutable std::wstring m_buffer;
};

} // namespace qv
