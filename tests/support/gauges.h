#pragma once

#include "platform/com/failure.h"

#include <chrono>
#include <cstdint>
#include <vector>

// What this process has in use.
namespace qv::test
{

// Of this thread: shown or not, at any depth, and those that only take messages.
int WindowCount();
int MenuCount();
int GdiObjectCount();
// Of every program that this window manager serves: the entries of the window manager's one table, which holds windows,
// menus, accelerator tables, icons and cursors. It is far smaller than memory, and a program that takes an
// entry for each thing that it makes and never gives it back ends up unable to make a window at all.
int WindowManagerEntriesInUse();
// The bytes allocated from all heaps.
std::int64_t HeapInUse();

// Unlike the time of day, this does not depend on what else the machine is doing.
std::chrono::milliseconds ProcessorTime();

// Sees every large allocation, whoever makes it, even one that is never touched and freed again at once.
class AllocationGauge
{
public:
    AllocationGauge();
    AllocationGauge(const AllocationGauge&) = delete;
    ~AllocationGauge();

    // The most that the address space has grown by at any moment, in bytes.
    std::int64_t Peak() const;

private:
    std::vector<void*> m_ballast;
    std::int64_t m_start;
};

} // namespace qv::test
