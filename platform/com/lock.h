#pragma once

#include "platform/com/stock_types.h"

namespace qv
{

// Guards the few things that all apartments of a process share. For use with std::lock_guard.
class SlimLock
{
public:
    void lock() noexcept { AcquireSRWLockExclusive(&m_lock); }
    void unlock() noexcept { ReleaseSRWLockExclusive(&m_lock); }

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
};

} // namespace qv
