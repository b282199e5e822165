#pragma once

#include "platform/com/failure.h"

#include <utility>

namespace qv
{

// Frees a resource with the function Free, but only while it owns it. Unlike std::unique_ptr it
// still knows the pointer after it has given the resource away.
template <class Pointer, auto Free>
class COwnedPtr
{
public:
    explicit COwnedPtr(Pointer resource = nullptr) noexcept : owns(resource != nullptr), p(resource) {}
    COwnedPtr(COwnedPtr&& other) noexcept : owns(std::exchange(other.owns, false)), p(other.p) {}

    ~COwnedPtr()
    {
        if (owns)
            Free(p);
    }

    COwnedPtr& operator=(COwnedPtr&& other) noexcept
    {
        const bool given = std::exchange(other.owns, false);
        if (p != other.p && std::exchange(owns, false))
            Free(p);
        owns = owns || given;
        p = other.p;
        return *this;
    }

    Pointer get() const noexcept { return p; }
    void release() noexcept { owns = false; }

private:
    bool owns;
    Pointer p;
};

// Functions of our own, because the address of an imported one is no constant.
inline void FreeTaskMemory(void* block) noexcept
{
    CoTaskMemFree(block);
}

inline void FreeGlobalMemory(HGLOBAL block) noexcept
{
    GlobalFree(block);
}

inline void FreeSafeArray(SAFEARRAY* array) noexcept
{
    SafeArrayDestroy(array);
}

template <class T>
using OwnedTaskMemory = COwnedPtr<T*, FreeTaskMemory>;
using OwnedGlobalMemory = COwnedPtr<HGLOBAL, FreeGlobalMemory>;
using OwnedSafeArray = COwnedPtr<SAFEARRAY*, FreeSafeArray>;

} // namespace qv
