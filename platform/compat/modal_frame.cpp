#include "platform/compat/modal_frame.h"

#include <utility>

namespace qv
{
namespace
{

// A hook has no parameter of its own.
thread_local ModalFrameScope* innermost;

bool IsDialogWithCaption(HWND window, DWORD style) noexcept
{
    return (style & (WS_CHILD | WS_CAPTION)) == WS_CAPTION &&
           MAKEINTRESOURCEA(GetClassLongA(window, GCW_ATOM)) == WC_DIALOG;
}

} // namespace

ModalFrameScope::ModalFrameScope(HWND owner) noexcept
    : m_owner(GetAncestor(owner, GA_ROOT)), m_outer(std::exchange(innermost, this)),
      m_hook(SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId()))
{}

ModalFrameScope::~ModalFrameScope()
{
    UnhookWindowsHookEx(m_hook);
    innermost = m_outer;
    EnableOwner();
}

LRESULT ModalFrameScope::Hook(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND)
        innermost->OnCreating(window, *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs);
    // Before the frame goes, or another program's window would be activated in the owner's place.
    else if (code == HCBT_DESTROYWND && window == innermost->m_frame)
        innermost->EnableOwner();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ModalFrameScope::OnCreating(HWND window, const CREATESTRUCTA& description) noexcept
{
    if (m_frame || !IsDialogWithCaption(window, description.style))
        return;
    m_frame = window;
    if (description.hwndParent || !m_owner)
        return;
    SetWindowLongPtrA(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(m_owner));
    m_ownerDisabled = !EnableWindow(m_owner, FALSE);
}

void ModalFrameScope::EnableOwner() noexcept
{
    if (std::exchange(m_ownerDisabled, false))
        EnableWindow(m_owner, TRUE);
}

} // namespace qv
