#include "tests/support/gauges.h"

#include "tests/support/desktop.h"
#include "tests/support/system.h"

#include <winternl.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>

namespace qv::test
{
namespace
{

// Handles are indexes into tables, so asking about every index finds every object.
template <class Handle, class Test>
int CountHandles(Test exists)
{
    int count = 0;
    for (UINT_PTR index = 32; index <= 0xFFFF; ++index)
        count += exists(reinterpret_cast<Handle>(index)) != 0;
    return count;
}

int OurWindowsBelow(HWND parent)
{
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExA(parent, window, nullptr, nullptr));)
    {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            count += 1 + OurWindowsBelow(window);
    }
    return count;
}

struct WindowDestroyer
{
    void operator()(HWND window) const noexcept { DestroyWindow(window); }
};

// A handle's low word numbers its entry in steps of two, after the first few values, which are never
// handed out; the high word counts how often the entry has been handed out, from 1.
struct WindowManagerEntry
{
    explicit WindowManagerEntry(HANDLE handle) noexcept
        : index((LOWORD(reinterpret_cast<UINT_PTR>(handle)) - firstHandle) / 2),
          isNew(HIWORD(reinterpret_cast<UINT_PTR>(handle)) == 1)
    {}

    static constexpr int firstHandle = 0x20;
    int index;
    bool isNew;
};

VM_COUNTERS AddressSpace()
{
    static const auto query =
        Export<decltype(NtQueryInformationProcess)>(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess");
    VM_COUNTERS counters{};
    Require(NT_SUCCESS(query(GetCurrentProcess(), ProcessVmCounters, &counters, sizeof counters, nullptr)));
    return counters;
}

std::int64_t PeakAddressSpace()
{
    return static_cast<std::int64_t>(AddressSpace().PeakVirtualSize);
}

} // namespace

int WindowCount()
{
    return OurWindowsBelow(nullptr) + OurWindowsBelow(HWND_MESSAGE);
}

// Only every other index stands for a menu of its own.
int MenuCount()
{
    return CountHandles<HMENU>([](HMENU menu) { return reinterpret_cast<UINT_PTR>(menu) % 2 == 0 && IsMenu(menu); });
}

int GdiObjectCount()
{
    return CountHandles<HGDIOBJ>(GetObjectType);
}

// The table hands out the entries given back first, and a new one at its end only when none is left. So
// windows are made until two new entries follow each other: those made before them took every entry that
// was free, and the first new one's number is the size of the table. Asking for two in a row rules out a used
// entry whose count has come round to 1 again.
int WindowManagerEntriesInUse()
{
    // Well short of the table's end, where the window manager itself stops working.
    constexpr size_t most = 0x4000;
    std::vector<std::unique_ptr<HWND__, WindowDestroyer>> windows;
    std::optional<WindowManagerEntry> last;
    while (windows.size() < most)
    {
        windows.emplace_back(
            CreateWindowExA(0, "Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
        Require(windows.back() != nullptr);
        const WindowManagerEntry entry(windows.back().get());
        if (last && last->isNew && entry.isNew && entry.index == last->index + 1)
            return last->index - static_cast<int>(windows.size() - 2);
        last = entry;
    }
    throw std::exception();
}

// A heap that checks what is freed holds on to the blocks freed last for a while, and reports them as in
// use: a thousand of them, of any size. Tiny blocks freed just before take their places.
void FlushFreedBlocks(HANDLE heap)
{
    constexpr int heldBlocks = 4096;
    for (int block = 0; block < heldBlocks; ++block)
        HeapFree(heap, 0, HeapAlloc(heap, 0, 1));
}

std::int64_t HeapInUse()
{
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(std::size(heaps), heaps);
    Require(count <= std::size(heaps));
    std::int64_t bytes = 0;
    for (const HANDLE heap : std::span(heaps, count))
    {
        FlushFreedBlocks(heap);
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

std::chrono::milliseconds ProcessorTime()
{
    FILETIME created, ended, kernel, user;
    Require(GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user));
    const std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>> used(std::bit_cast<std::int64_t>(kernel) +
                                                                              std::bit_cast<std::int64_t>(user));
    return std::chrono::duration_cast<std::chrono::milliseconds>(used);
}

// The system's high-water mark cannot be reset. So the address space is filled up to it, and from then on
// every further need raises the mark. Wine first hands out room that it set aside when the process began,
// which neither the mark nor the size in use counts. A block that lands there is kept for the life of the
// process, for it costs nothing and would hide the next large allocation. No block reaches far past the
// mark, for each one that did would raise it for good, and a 32-bit process would run out of room after a
// few dozen gauges.
AllocationGauge::AllocationGauge()
{
    static std::vector<void*> setAside;
    constexpr size_t close = 1 << 20;
    constexpr size_t step = 16 << 20;
    for (bool counted = false;;)
    {
        const VM_COUNTERS before = AddressSpace();
        const size_t gap = before.PeakVirtualSize - before.VirtualSize;
        if (counted && gap < close)
            break;
        void* const block =
            VirtualAlloc(nullptr, gap < close ? step : std::min(step, gap / close * close), MEM_RESERVE, PAGE_NOACCESS);
        Require(block);
        const bool visible = AddressSpace().VirtualSize > before.VirtualSize;
        (visible ? m_ballast : setAside).push_back(block);
        counted = counted || visible;
    }
    m_start = PeakAddressSpace();
}

AllocationGauge::~AllocationGauge()
{
    for (void* const block : m_ballast)
        VirtualFree(block, 0, MEM_RELEASE);
}

std::int64_t AllocationGauge::Peak() const
{
    return PeakAddressSpace() - m_start;
}

} // namespace qv::test
