#pragma once

#include "platform/window/window.h"

#include <functional>

namespace qv
{

// An object that sees the messages of an existing window before the window's own procedure does.
// A window can have one of these for each module.
class Subclass : public MessageTarget
{
public:
    ~Subclass() override { Detach(); }

    bool Attach(HWND window) noexcept;
    void Detach() noexcept;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
};

// A child window of a system class, as a member of the object that owns its parent. It goes with
// the parent, and Window() is null from then on.
class ChildWindow final : public Subclass
{
public:
    using Handler = std::function<Reply(const Message&)>;

    // `owner` is the COM object to hold while the child handles a message, whether in `handler` or in
    // its own procedure, from where its notifications are sent. There need be neither.
    explicit ChildWindow(IUnknown* owner = nullptr, Handler handler = nullptr)
        : m_owner(owner), m_handler(std::move(handler))
    {}

    bool Create(const char* className, const WindowOptions& options) noexcept
    {
        return Attach(CreatePlainWindow(className, options));
    }

private:
    Reply OnMessage(const Message& message) override { return m_handler ? m_handler(message) : Unhandled; }
    ComPtr<IUnknown> KeepAlive() noexcept override { return m_owner; }

    IUnknown* m_owner;
    Handler m_handler;
};

} // namespace qv
