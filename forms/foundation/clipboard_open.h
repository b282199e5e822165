#pragma once

#include "platform/com/failure.h"

namespace qv
{

// Keeps the clipboard open for one scope. Throws when it cannot be opened.
class CClipboardOpen
{
public:
    explicit CClipboardOpen(HWND owner) { Require(OpenClipboard(owner)); }
    CClipboardOpen(const CClipboardOpen&) = delete;
    ~CClipboardOpen() { CloseClipboard(); }
};

} // namespace qv
