#pragma once

#include "platform/window/geometry.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace qv
{

// A window that is someone else's to destroy. Without a window, every operation does nothing.
class WindowRef
{
public:
    constexpr WindowRef(HWND window = nullptr) noexcept : m_window(window) {}
    constexpr operator HWND() const noexcept { return m_window; }

    // Throw when the window is gone.
    RECT ClientRect() const;
    RECT ScreenRect() const;
    // The window's rectangle in the client coordinates of another.
    RECT RectIn(HWND other) const;
    std::wstring Text() const;
    std::string AnsiText() const;

    bool SetText(std::wstring_view text) const;

    DWORD Style() const noexcept { return GetWindowLongA(m_window, GWL_STYLE); }
    DWORD ExStyle() const noexcept { return GetWindowLongA(m_window, GWL_EXSTYLE); }
    void SetStyle(DWORD bits, bool on) const noexcept;
    void SetExStyle(DWORD bits, bool on) const noexcept;
    // Shows or hides the sunken border at once.
    void SetClientEdge(bool on) const noexcept;

    // None of these changes the stacking order or activates the window.
    bool Place(const RECT& rect) const noexcept;
    bool MoveTo(POINT corner) const noexcept;
    bool Resize(SIZE size) const noexcept;

    void Show(bool shown) const noexcept { ShowWindow(m_window, shown ? SW_SHOW : SW_HIDE); }
    // For many siblings in a row. Show redraws around each one at once, which takes seconds for hundreds.
    void ShowDeferred(bool shown) const noexcept;
    void Invalidate(bool erase = false) const noexcept;

    // Whether the keyboard focus is on this window or inside it.
    bool ContainsFocus() const noexcept;

    template <class Data = LPARAM>
    LRESULT Send(UINT message, WPARAM wParam = 0, Data lParam = 0) const noexcept
    {
        if constexpr (std::is_pointer_v<Data>)
            return SendMessageA(m_window, message, wParam, reinterpret_cast<LPARAM>(lParam));
        else
            return SendMessageA(m_window, message, wParam, lParam);
    }

    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const noexcept;

private:
    HWND m_window;
};

// Which of Shift, Ctrl and Alt are down, as OLE counts them: KEYMOD_SHIFT 1, KEYMOD_CONTROL 2, KEYMOD_ALT 4.
DWORD KeyModifiers() noexcept;

} // namespace qv
