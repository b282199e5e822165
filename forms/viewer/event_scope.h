#pragma once

#include "platform/com/com_ptr.h"

#include <vector>

namespace qv
{

// Stands on the stack for the length of an event. Its handler may unload the form, while the control
// that raised it, or one that caused it, has yet to return, and few controls hold a reference to
// themselves. What is given up meanwhile is therefore released from the message loop.
class EventScope
{
public:
    EventScope() noexcept;
    EventScope(const EventScope&) = delete;
    ~EventScope();

    // For an object that is about to be released. Does nothing outside an event.
    static void Outlive(IUnknown* object) noexcept;

private:
    std::vector<ComPtr<IUnknown>> m_survivors;
};

} // namespace qv
