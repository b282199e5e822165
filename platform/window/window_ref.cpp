#include "platform/window/window_ref.h"

#include "platform/com/failure.h"
#include "platform/window/code_page.h"

namespace qv
{
namespace
{

constexpr UINT Quietly = SWP_NOZORDER | SWP_NOACTIVATE;

void SetBits(HWND window, int index, DWORD bits, bool on) noexcept
{
    const DWORD before = GetWindowLongA(window, index);
    const DWORD after = on ? before | bits : before & ~bits;
    if (after != before)
        SetWindowLongA(window, index, static_cast<LONG>(after));
}

} // namespace

RECT WindowRef::ClientRect() const
{
    RECT rect;
    Require(GetClientRect(m_window, &rect));
    return rect;
}

RECT WindowRef::ScreenRect() const
{
    RECT rect;
    Require(GetWindowRect(m_window, &rect));
    return rect;
}

RECT WindowRef::RectIn(HWND other) const
{
    RECT rect = ScreenRect();
    MapWindowPoints(nullptr, other, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring WindowRef::Text() const
{
    return ToWide(AnsiText());
}

std::string WindowRef::AnsiText() const
{
    Require(IsWindow(m_window));
    std::string text(GetWindowTextLengthA(m_window), '\0');
    text.resize(GetWindowTextA(m_window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

bool WindowRef::SetText(std::wstring_view text) const
{
    return SetWindowTextA(m_window, ToAnsi(text).c_str());
}

void WindowRef::SetStyle(DWORD bits, bool on) const noexcept
{
    SetBits(m_window, GWL_STYLE, bits, on);
}

void WindowRef::SetExStyle(DWORD bits, bool on) const noexcept
{
    SetBits(m_window, GWL_EXSTYLE, bits, on);
}

void WindowRef::SetClientEdge(bool on) const noexcept
{
    SetExStyle(WS_EX_CLIENTEDGE, on);
    SetWindowPos(m_window, nullptr, 0, 0, 0, 0, Quietly | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
}

bool WindowRef::Place(const RECT& rect) const noexcept
{
    return SetWindowPos(m_window, nullptr, rect.left, rect.top, Width(rect), Height(rect), Quietly);
}

bool WindowRef::MoveTo(POINT corner) const noexcept
{
    return SetWindowPos(m_window, nullptr, corner.x, corner.y, 0, 0, Quietly | SWP_NOSIZE);
}

bool WindowRef::Resize(SIZE size) const noexcept
{
    return SetWindowPos(m_window, nullptr, 0, 0, size.cx, size.cy, Quietly | SWP_NOMOVE);
}

void WindowRef::ShowDeferred(bool shown) const noexcept
{
    SetWindowPos(m_window, nullptr, 0, 0, 0, 0,
                 Quietly | SWP_NOMOVE | SWP_NOSIZE | SWP_DEFERERASE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void WindowRef::Invalidate(bool erase) const noexcept
{
    // To InvalidateRect, no window means every window. A hidden one is not worth the call.
    if (IsWindowVisible(m_window))
        InvalidateRect(m_window, nullptr, erase);
}

bool WindowRef::ContainsFocus() const noexcept
{
    const HWND focus = GetFocus();
    return m_window && (focus == m_window || IsChild(m_window, focus));
}

void WindowRef::Post(UINT message, WPARAM wParam, LPARAM lParam) const noexcept
{
    // To PostMessage, no window means the thread.
    if (m_window)
        PostMessageA(m_window, message, wParam, lParam);
}

DWORD KeyModifiers() noexcept
{
    const auto bit = [](int key, DWORD value) { return GetKeyState(key) < 0 ? value : 0; };
    return bit(VK_SHIFT, 1) | bit(VK_CONTROL, 2) | bit(VK_MENU, 4);
}

} // namespace qv
