#pragma once

#include "platform/com/com_ptr.h"
#include "platform/com/lock.h"
#include "platform/window/window_ref.h"

#include <mutex>
#include <optional>
#include <unordered_map>

namespace qv
{

struct Message
{
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    // The two halves of a WM_COMMAND.
    UINT Command() const noexcept { return LOWORD(wParam); }
    UINT Notification() const noexcept { return HIWORD(wParam); }

    // The structure that lParam points at.
    template <class Structure>
    Structure& Data() const noexcept
    {
        return *reinterpret_cast<Structure*>(lParam);
    }
};

// A handler's answer: the message's result, or Unhandled to leave it to the default processing.
using Reply = std::optional<LRESULT>;
inline constexpr std::nullopt_t Unhandled = std::nullopt;

// An object that receives a window's messages. It exists before and after its window, and may be
// deleted from inside its own handler: nothing here touches it once the handler has returned.
class MessageTarget
{
public:
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    // Null while there is no window.
    WindowRef Window() const noexcept { return m_window; }

protected:
    MessageTarget() = default;
    virtual ~MessageTarget() = default;

    // May throw: WM_CREATE is then answered with -1, which refuses the window, and all else with 0.
    virtual Reply OnMessage(const Message& message) = 0;

    // The COM object that this one is, or is a member of. It is held while a handler runs.
    virtual ComPtr<IUnknown> KeepAlive() noexcept { return nullptr; }

private:
    friend class TargetTable;
    HWND m_window = nullptr;
};

// Which object receives which window's messages. A table, so that there is no need for thunks or for
// a place in the window that its owner or a host might also want.
class TargetTable
{
public:
    bool Attach(HWND window, MessageTarget& target) noexcept;
    void Detach(HWND window) noexcept;
    MessageTarget* Find(HWND window) noexcept;

    // Gives the message to the window's object and its reply to `finish`, which makes the result.
    template <class Finish>
    LRESULT Deliver(HWND window, const Message& message, Finish&& finish) noexcept
    {
        MessageTarget* const target = Find(window);
        const ComPtr<IUnknown> alive = target ? target->KeepAlive() : nullptr;
        const Reply reply = target ? Ask(*target, message) : Unhandled;
        if (message.id == WM_NCDESTROY)
            Detach(window);
        return finish(reply);
    }

private:
    static Reply Ask(MessageTarget& target, const Message& message) noexcept;

    SlimLock m_lock;
    std::unordered_map<HWND, MessageTarget*> m_targets;
};

} // namespace qv
