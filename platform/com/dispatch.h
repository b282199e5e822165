#pragma once

#include "platform/com/object.h"
#include "platform/com/values.h"

namespace qv
{

// Hands out a type of the module's type library.
HRESULT GetModuleTypeInfo(REFGUID type, ITypeInfo** info) noexcept;

// A dual interface, and those it derives from, whose IDispatch is served by the module's type library.
template <class Interface, class... Ancestors>
class Dual : public Extends<Interface, Ancestors..., IDispatch>
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return CopyOut(count, 1U); }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        return index == 0 ? GetModuleTypeInfo(__uuidof(Interface), info) : NullOut(info, DISP_E_BADINDEX);
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return NoThrow([&] { return Module::TypeInfo(__uuidof(Interface))->GetIDsOfNames(names, count, ids); });
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override
    {
        return NoThrow([&] {
            const ComPtr<Interface> self = this;
            return Module::TypeInfo(__uuidof(Interface))
                ->Invoke(self.Get(), id, flags, arguments, result, exception, badArgument);
        });
    }
};

// IProvideClassInfo2 for a coclass of the module's type library.
class ClassInfo : public Extends<IProvideClassInfo2, IProvideClassInfo>
{
public:
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

protected:
    ClassInfo(REFCLSID coclass, REFIID defaultSource) noexcept : m_coclass(coclass), m_defaultSource(defaultSource) {}

private:
    const CLSID& m_coclass;
    const IID& m_defaultSource;
};

// An EXCEPINFO that frees its strings.
struct ExceptionInfo : EXCEPINFO
{
    ExceptionInfo() noexcept : EXCEPINFO{} {}
    ExceptionInfo(const ExceptionInfo&) = delete;
    ~ExceptionInfo();

    // Makes what it holds the thread's error information.
    void Publish() noexcept;
};

HRESULT GetProperty(IDispatch* object, DISPID id, Variant& value) noexcept;

// An object, an array or a reference is put by reference, and by value when that is refused.
HRESULT PutProperty(IDispatch* object, DISPID id, const Variant& value) noexcept;

} // namespace qv
