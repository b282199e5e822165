#pragma once

#include "platform/com/values.h"
#include "platform/window/subclass.h"

#include <functional>
#include <optional>

namespace qv
{

// A window that stays up, in a message loop of its own, until the user chooses or turns elsewhere.
// The object is used again and again; its window exists only while it is shown. Whoever shows it
// keeps it alive until then.
class Popup : protected WindowObject
{
public:
    // What the user made of the last showing; nothing when it was left untouched.
    const std::optional<Variant>& Choice() const noexcept { return m_choice; }

    // Ends a showing as if it had failed.
    void Abandon() noexcept { Destroy(); }

protected:
    static constexpr UINT FirstChildId = 0x1000;

    // Creates the window, lets `prepare` fill and place it, shows it until it closes, and destroys it.
    // False when a step throws, the window is destroyed from outside or the thread is asked to quit.
    bool Run(HWND owner, const RECT& rect, DWORD exStyle, const std::function<void()>& prepare) noexcept;

    void SetChoice(std::optional<Variant> choice) noexcept { m_choice = std::move(choice); }
    void Close() noexcept;

    // Closes the pop-up when activation or focus leaves it. Its children must pass their messages here too.
    Reply OnMessage(const Message& message) override;
    ChildWindow::Handler ClosingRules();

    void CreateChild(ChildWindow& child, const char* className, UINT id, DWORD style) const;
    // An owner-drawn list in which each row's item data is its index.
    void CreateList(ChildWindow& list, UINT id, DWORD style, size_t rows) const;
    static int RowHeightOf(const ChildWindow& list);

    // Hangs the window from `anchor`, which becomes its top right pixel as far as the screen allows.
    void PlaceBelow(POINT anchor, SIZE size) const;

private:
    bool PumpUntilClosed();
    void StopLoop() noexcept;
    bool Contains(HWND window) const noexcept { return window == Window() || IsChild(Window(), window); }

    std::optional<Variant> m_choice;
    bool m_running = false;
};

} // namespace qv
