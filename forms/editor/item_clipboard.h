#pragma once

#include "forms/editor/designed_form.h"

namespace qv::AxFormEditor
{

// Items on the system's clipboard, in a format that every form editor knows. Failures throw.
class ItemClipboard
{
public:
    explicit ItemClipboard(DesignedForm& form) noexcept : m_form(form) {}

    void RegisterFormat();

    // As it was at the last poll.
    bool CanPaste() const noexcept { return m_canPaste; }
    void Poll() noexcept { m_canPaste = IsClipboardFormatAvailable(ClipboardFormat); }

    // The selected items.
    void CopyToClipboard() const;
    // Returns the new items, which are not selected.
    ItemVector PasteFromClipboard() const;

private:
    ComPtr<IStream> ReadData() const;

    DesignedForm& m_form;
    UINT ClipboardFormat = 0;
    bool m_canPaste = false;
};

} // namespace qv::AxFormEditor
