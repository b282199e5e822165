#include "platform/window/message_target.h"

namespace qv
{

bool TargetTable::Attach(HWND window, MessageTarget& target) noexcept
{
    return SUCCEEDED(NoThrow([&] {
        const std::lock_guard guard(m_lock);
        Require(!target.m_window && m_targets.emplace(window, &target).second);
        target.m_window = window;
    }));
}

void TargetTable::Detach(HWND window) noexcept
{
    const std::lock_guard guard(m_lock);
    if (const auto entry = m_targets.extract(window))
        entry.mapped()->m_window = nullptr;
}

MessageTarget* TargetTable::Find(HWND window) noexcept
{
    const std::lock_guard guard(m_lock);
    const auto entry = m_targets.find(window);
    return entry == m_targets.end() ? nullptr : entry->second;
}

Reply TargetTable::Ask(MessageTarget& target, const Message& message) noexcept
{
    try
    {
        return target.OnMessage(message);
    }
    catch (...)
    {
        return message.id == WM_CREATE ? -1 : 0;
    }
}

} // namespace qv
