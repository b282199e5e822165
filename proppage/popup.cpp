#include "proppage/popup.h"

#include "proppage/list_drawing.h"

namespace qv
{
namespace
{

constexpr bool IsMouseMessage(UINT id) noexcept
{
    return (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST) || (id >= WM_NCMOUSEMOVE && id <= WM_NCXBUTTONDBLCLK);
}

} // namespace

bool Popup::Run(HWND owner, const RECT& rect, DWORD exStyle, const std::function<void()>& prepare) noexcept
{
    m_choice.reset();
    m_running = true;
    const HRESULT result = NoThrow([&] {
        Require(Create({.parent = owner, .rect = rect, .style = WS_POPUP | WS_CLIPCHILDREN, .exStyle = exStyle}));
        prepare();
        Window().Show(true);
        Require(PumpUntilClosed());
    });
    m_running = false;
    Destroy();
    return SUCCEEDED(result);
}

bool Popup::PumpUntilClosed()
{
    for (MSG message; m_running;)
    {
        Require(GetMessageA(&message, nullptr, 0, 0) != -1);
        if (message.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (!m_running && IsMouseMessage(message.message))
        {
            // The click that has closed the pop-up may open the next one or take the page away, so it
            // has to wait until the result is written.
            PostMessageA(message.hwnd, message.message, message.wParam, message.lParam);
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return Window() != nullptr;
}

void Popup::StopLoop() noexcept
{
    // A message that is sent, not posted, is handled inside GetMessage and does not make it return.
    if (std::exchange(m_running, false))
        PostMessageA(nullptr, WM_NULL, 0, 0);
}

void Popup::Close() noexcept
{
    if (!m_running)
        return;
    StopLoop();
    Window().Show(false);
}

Reply Popup::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_ACTIVATE:
        if (LOWORD(message.wParam) == WA_INACTIVE && !Contains(reinterpret_cast<HWND>(message.lParam)))
            Close();
        break;
    case WM_KILLFOCUS:
        if (!Contains(reinterpret_cast<HWND>(message.wParam)))
            Close();
        break;
    case WM_DESTROY:
        StopLoop();
        break;
    case WM_MEASUREITEM:
        message.Data<MEASUREITEMSTRUCT>().itemHeight = RowHeight();
        return TRUE;
    }
    return Unhandled;
}

ChildWindow::Handler Popup::ClosingRules()
{
    return [this](const Message& message) { return Popup::OnMessage(message); };
}

void Popup::CreateChild(ChildWindow& child, const char* className, UINT id, DWORD style) const
{
    Require(child.Create(className, {.parent = Window(), .style = WS_CHILD | style, .id = id}));
}

void Popup::CreateList(ChildWindow& list, UINT id, DWORD style, size_t rows) const
{
    CreateChild(list, "LISTBOX", id,
                style | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT);
    for (size_t row = 0; row < rows; ++row)
        Require(list.Window().Send(LB_ADDSTRING, 0, static_cast<LPARAM>(row)) >= 0);
}

int Popup::RowHeightOf(const ChildWindow& list)
{
    const LRESULT height = list.Window().Send(LB_GETITEMHEIGHT);
    Require(height != LB_ERR);
    return static_cast<int>(height);
}

void Popup::PlaceBelow(POINT anchor, SIZE size) const
{
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Require(Window().Place(Clamped(RectAt({anchor.x + 1 - size.cx, anchor.y}, size), screen)));
}

} // namespace qv
