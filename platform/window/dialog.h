#pragma once

#include "platform/window/message_target.h"

namespace qv
{

// A dialog made from one of the module's templates. Handlers reply as those of any window do.
class Dialog : public MessageTarget
{
public:
    ~Dialog() override;

    // What the dialog was ended with; -1 when it could not be made.
    INT_PTR DoModal(HWND owner) noexcept;

    bool CreateModeless(HWND parent) noexcept;

    // The size in pixels that the dialog has when it is created.
    SIZE TemplateSize() const;

protected:
    explicit Dialog(UINT templateId) noexcept : m_templateId(templateId) {}

    WindowRef Item(int id) const noexcept { return GetDlgItem(Window(), id); }

    // Over the owner, or in the work area when there is none to be seen.
    void CenterWindow() const;

    // Ends a modal dialog on OK and Cancel, with that command as its result.
    Reply EndOnOkOrCancel(const Message& message) const noexcept;

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;

    UINT m_templateId;
};

} // namespace qv
