#pragma once

#include "platform/com/failure.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace qv
{

// One counted reference. The old object is always released last, when the pointer already has its
// new value, because a release can run any code, including code that looks at this pointer.
template <class T>
class ComPtr
{
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    ComPtr(T* object) noexcept : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr& other) noexcept : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.Detach()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(const ComPtr<U>& other) noexcept : ComPtr(other.Get())
    {}

    ~ComPtr()
    {
        if (T* const object = Detach())
            object->Release();
    }

    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* Get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }
    bool operator==(const ComPtr&) const noexcept = default;

    // Gives the reference up to the caller.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(m_object, nullptr); }

    // Empties the pointer and returns its address, for an out parameter.
    T** Put() noexcept
    {
        *this = nullptr;
        return &m_object;
    }
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

    // The body of a getter: hands out a reference of the caller's own, or null.
    template <class Interface>
    HRESULT CopyTo(Interface** target) const noexcept
    {
        if (!target)
            return E_POINTER;
        *target = ComPtr(*this).Detach();
        return S_OK;
    }

private:
    T* m_object = nullptr;
};

// Another interface of the object; null when it has none, or when there is no object.
template <class Interface, class Source>
ComPtr<Interface> Query(Source* object) noexcept
{
    ComPtr<Interface> result;
    if (object)
        object->QueryInterface(__uuidof(Interface), result.PutVoid());
    return result;
}

template <class Interface, class Source>
ComPtr<Interface> Query(const ComPtr<Source>& object) noexcept
{
    return Query<Interface>(object.Get());
}

// As Query, but throws in place of returning null.
template <class Interface, class Source>
ComPtr<Interface> RequireInterface(const Source& object)
{
    ComPtr<Interface> result = Query<Interface>(object);
    Require(result);
    return result;
}

} // namespace qv
