/*
 * Runs a modeless dialog with a control and a button, and routes the thread's keys through the
 * dialog manager. PumpMessages offers each key to PassKey, which may try the control first and
 * then calls IsDialogMessageA; a resulting cancel command is counted in Procedure. The key filter
 * and the current host are single, so only one host may live at a time.
 */
#include "tests/support/dialog_host.h"

namespace qv::test
{
namespace
{

// The filter is a plain function without context, so PassKey finds its host here.
DialogHost* current = nullptr;

// A dialog without items, caption or font, of 300 by 200 dialog units.
struct alignas(DWORD) EmptyTemplate
{
    DLGTEMPLATE dialog{WS_POPUP | WS_VISIBLE, WS_EX_CONTROLPARENT, 0, 0, 0, 300, 200};
    WORD menu = 0;
    WORD windowClass = 0;
    WORD caption = 0;
};

} // namespace

DialogHost::DialogHost(REFCLSID classId, Keys keys) : m_keys(keys)
{
    static const EmptyTemplate empty;
    m_dialog = CreateDialogIndirectParamA(nullptr, &empty.dialog, nullptr, Procedure, reinterpret_cast<LPARAM>(this));
    Require(m_dialog);
    site.emplace(m_dialog, classId, RECT{10, 10, 210, 110});
    Require(CreatePlainWindow("BUTTON", {.parent = m_dialog,
                                         .rect = {10, 120, 110, 150},
                                         .name = "Next",
                                         .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                         .id = ButtonId}));
    SetForegroundWindow(m_dialog);
    current = this;
    SetKeyFilter(PassKey);
    PumpMessages();
}

DialogHost::~DialogHost()
{
    // PassKey dereferences current, so the filter is replaced first.
    SetKeyFilter(OfferToControl);
    current = nullptr;
    site.reset();
    DestroyWindow(m_dialog);
}

void DialogHost::PressPastTheDialogManager(std::initializer_list<BYTE> keys) const
{
    SetKeyFilter(OfferToControl);
    PressKeys(keys);
    SetKeyFilter(PassKey);
}

INT_PTR DialogHost::Procedure(HWND dialog, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    if (id == WM_INITDIALOG)
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    const auto host = reinterpret_cast<DialogHost*>(GetWindowLongPtrA(dialog, DWLP_USER));
    // Messages that arrive before WM_INITDIALOG find no host stored yet.
    if (id == WM_COMMAND && LOWORD(wParam) == IDCANCEL && host)
        ++host->m_cancels;
    // True lets the system set the initial focus; for other messages, false leaves them to default
    // handling.
    return id == WM_INITDIALOG;
}

bool DialogHost::PassKey(MSG& message)
{
    if (current->m_keys == Keys::ControlFirst && OfferToControl(message))
        return true;
    return IsDialogMessageA(current->m_dialog, &message);
}

} // namespace qv::test
