#pragma once

#include "platform/window/message_target.h"

namespace qv
{

inline constexpr DWORD ChildWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

struct WindowOptions
{
    HWND parent = nullptr;
    RECT rect{};
    const char* name = "";
    DWORD style = ChildWindowStyle;
    DWORD exStyle = 0;
    UINT id = 0;
};

// A window of a system class, or of one that the module has registered. Null on failure.
WindowRef CreatePlainWindow(const char* className, const WindowOptions& options, void* parameter = nullptr) noexcept;

// An object with a window of its own, whose class has CS_HREDRAW, CS_VREDRAW and CS_DBLCLKS, the arrow
// cursor and the window colour.
class WindowObject : public MessageTarget
{
public:
    // Destroys a window that is still there, but too late for the handlers of a derived class.
    ~WindowObject() override;

    bool Create(const WindowOptions& options) noexcept;

    // Does nothing without a window, or when the window is already being destroyed.
    void Destroy() noexcept;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;

    bool m_destroying = false;
};

} // namespace qv
