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
