#include "platform/window/dialog.h"

#include "platform/com/module.h"

namespace qv
{
namespace
{

TargetTable dialogs;

// The dialog whose window this thread is creating. The parameter of WM_INITDIALOG would come too
// late: an owner-drawn list asks for its row height before that.
thread_local Dialog* awaitingWindow;

// The messages whose result a dialog procedure returns itself, in place of "handled".
bool IsAnsweredDirectly(UINT id) noexcept
{
    return id == WM_INITDIALOG || id == WM_COMPAREITEM || id == WM_VKEYTOITEM || id == WM_CHARTOITEM ||
           id == WM_QUERYDRAGICON || (id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC);
}

RECT WorkAreaNear(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    Require(GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
    return monitor.rcWork;
}

} // namespace

Dialog::~Dialog()
{
    if (const HWND window = Window())
    {
        dialogs.Detach(window);
        DestroyWindow(window);
    }
}

INT_PTR Dialog::DoModal(HWND owner) noexcept
{
    awaitingWindow = this;
    const INT_PTR result = DialogBoxParamA(Module::Instance(), MAKEINTRESOURCEA(m_templateId), owner, Procedure, 0);
    awaitingWindow = nullptr;
    return result;
}

bool Dialog::CreateModeless(HWND parent) noexcept
{
    awaitingWindow = this;
    const HWND window = CreateDialogParamA(Module::Instance(), MAKEINTRESOURCEA(m_templateId), parent, Procedure, 0);
    awaitingWindow = nullptr;
    return window != nullptr;
}

SIZE Dialog::TemplateSize() const
{
    // Only the dialog manager knows what dialog units come to, so let it make one that nobody sees.
    const HWND sample =
        CreateDialogParamA(Module::Instance(), MAKEINTRESOURCEA(m_templateId), HWND_MESSAGE, nullptr, 0);
    const RECT rect = WindowRef(sample).ScreenRect();
    DestroyWindow(sample);
    return SizeOf(rect);
}

void Dialog::CenterWindow() const
{
    const WindowRef owner = GetWindow(Window(), GW_OWNER);
    const bool overOwner = owner && IsWindowVisible(owner) && !IsIconic(owner);
    const RECT workArea = WorkAreaNear(overOwner ? owner : Window());
    const RECT around = overOwner ? owner.ScreenRect() : workArea;
    const SIZE size = SizeOf(Window().ScreenRect());
    const POINT corner{(around.left + around.right - size.cx) / 2, (around.top + around.bottom - size.cy) / 2};
    Window().MoveTo(TopLeft(Clamped(RectAt(corner, size), workArea)));
}

Reply Dialog::EndOnOkOrCancel(const Message& message) const noexcept
{
    if (message.id != WM_COMMAND || (message.Command() != IDOK && message.Command() != IDCANCEL))
        return Unhandled;
    EndDialog(Window(), message.Command());
    return 0;
}

INT_PTR Dialog::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    if (awaitingWindow && !dialogs.Find(window))
        dialogs.Attach(window, *std::exchange(awaitingWindow, nullptr));

    return dialogs.Deliver(window, {id, wParam, lParam}, [&](Reply reply) -> LRESULT {
        if (!reply)
            return id == WM_INITDIALOG;
        if (IsAnsweredDirectly(id))
            return *reply;
        SetWindowLongPtrA(window, DWLP_MSGRESULT, *reply);
        return TRUE;
    });
}

} // namespace qv
