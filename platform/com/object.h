#pragma once

#include "platform/com/com_ptr.h"
#include "platform/com/module.h"

#include <atomic>

namespace qv
{

// An interface that also answers for those it derives from: Extends<IViewObject2, IViewObject>.
template <class Interface, class... Ancestors>
class Extends : public Interface
{
public:
    void* FindInterface(REFIID iid) noexcept
    {
        const bool answers = iid == __uuidof(Interface) || (false || ... || (iid == __uuidof(Ancestors)));
        return answers ? static_cast<Interface*>(this) : nullptr;
    }
};

// Looks for an interface among some bases of an object. Each is a plain interface, a class that
// brings interfaces and finds them with a FindInterface of its own, or no part of COM at all.
template <class Part, class... Others, class Object>
void* FindInterfaceIn(Object* object, REFIID iid) noexcept
{
    [[maybe_unused]] Part* const part = object;
    void* found = nullptr;
    if constexpr (requires { part->FindInterface(iid); })
        found = part->FindInterface(iid);
    else if constexpr (std::is_base_of_v<IUnknown, Part>)
        found = iid == __uuidof(Part) ? part : nullptr;

    if constexpr (sizeof...(Others) != 0)
        return found ? found : FindInterfaceIn<Others...>(object, iid);
    return found;
}

// The base of every COM class: it derives from all the parts and answers for their interfaces.
// Constructor arguments go to the first part. IUnknown is left to ComObject.
template <class First, class... Others>
class Implements : public First, public Others...
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override = 0;
    STDMETHODIMP_(ULONG) AddRef() override = 0;
    STDMETHODIMP_(ULONG) Release() override = 0;

    // A class hides this with its own to answer differently.
    void* FindInterface(REFIID iid) noexcept { return FindInterfaceIn<First, Others...>(this, iid); }

    // The object's identity, and a way to keep it alive across a call that may release it.
    ComPtr<IUnknown> Self() noexcept { return Query<IUnknown>(this); }

protected:
    template <class... Arguments>
    explicit Implements(Arguments&&... arguments) : First(std::forward<Arguments>(arguments)...)
    {}
};

// Completes a COM class with reference counting, aggregation and its lock on the module.
//
// A class may have public members `HRESULT FinalConstruct()` and `void FinalRelease()`. Unlike the
// constructor and the destructor they run on the whole object, so they may hand out references.
template <class Class>
class ComObject final : public Class
{
public:
    // On success `inner` is the object's own IUnknown, the one that never delegates to `outer`.
    template <class... Arguments>
    static HRESULT Create(IUnknown* outer, ComPtr<IUnknown>& inner, Class*& object, Arguments&&... arguments)
    {
        auto* const created = new ComObject(outer, std::forward<Arguments>(arguments)...);
        const ComPtr<IUnknown> reference = &created->m_inner;
        if constexpr (requires { created->FinalConstruct(); })
        {
            if (const HRESULT result = created->FinalConstruct(); FAILED(result))
                return result;
        }
        inner = reference;
        object = created;
        return S_OK;
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return m_outer->QueryInterface(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return m_outer->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_outer->Release(); }

private:
    class Inner final : public IUnknown
    {
    public:
        explicit Inner(ComObject& owner) : m_owner(owner) {}

        STDMETHODIMP QueryInterface(REFIID iid, void** object) override
        {
            if (!object)
                return E_POINTER;
            *object = iid == IID_IUnknown ? static_cast<IUnknown*>(this) : m_owner.FindInterface(iid);
            if (!*object)
                return E_NOINTERFACE;
            static_cast<IUnknown*>(*object)->AddRef();
            return S_OK;
        }

        STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

        STDMETHODIMP_(ULONG) Release() override
        {
            if (const ULONG left = --m_references; left != 0)
                return left;
            // References taken and dropped while the object is torn down must not end it a second time.
            m_references = ULONG_MAX / 2;
            m_owner.End();
            return 0;
        }

    private:
        ComObject& m_owner;
        std::atomic<ULONG> m_references = 0;
    };

    template <class... Arguments>
    explicit ComObject(IUnknown* outer, Arguments&&... arguments)
        : Class(std::forward<Arguments>(arguments)...), m_inner(*this), m_outer(outer ? outer : &m_inner)
    {
        Module::Lock();
    }

    void End() noexcept
    {
        if constexpr (requires { this->FinalRelease(); })
            NoThrow([&] { this->FinalRelease(); });
        delete this;
        Module::Unlock();
    }

    Inner m_inner;
    IUnknown* m_outer;
};

// Makes an object for the module's own use. Throws on failure.
template <class Class, class... Arguments>
ComPtr<Class> MakeObject(Arguments&&... arguments)
{
    ComPtr<IUnknown> inner;
    Class* object = nullptr;
    RequireOk(ComObject<Class>::Create(nullptr, inner, object, std::forward<Arguments>(arguments)...));
    return object;
}

// Makes an object for a class factory.
template <class Class>
HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** result) noexcept
{
    return NoThrow([&] {
        ComPtr<IUnknown> inner;
        Class* object = nullptr;
        const HRESULT created = ComObject<Class>::Create(outer, inner, object);
        return FAILED(created) ? created : inner->QueryInterface(iid, result);
    });
}

} // namespace qv
