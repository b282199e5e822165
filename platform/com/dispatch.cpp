/*
 * Answers questions about types from the module's type library, turns a failed call's exception
 * into the thread's error information, and reads and writes properties through IDispatch::Invoke.
 */
#include "platform/com/dispatch.h"

namespace qv
{

HRESULT GetModuleTypeInfo(REFGUID type, ITypeInfo** info) noexcept
{
    return NoThrow([&] { return Module::TypeInfo(type).CopyTo(info); });
}

HRESULT ClassInfo::GetClassInfo(ITypeInfo** info)
{
    return GetModuleTypeInfo(m_coclass, info);
}

HRESULT ClassInfo::GetGUID(DWORD kind, GUID* guid)
{
    if (!guid)
        return E_POINTER;
    const bool known = kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID;
    *guid = known ? m_defaultSource : GUID_NULL;
    return known ? S_OK : E_INVALIDARG;
}

ExceptionInfo::~ExceptionInfo()
{
    SysFreeString(bstrSource);
    SysFreeString(bstrDescription);
    SysFreeString(bstrHelpFile);
}

void ExceptionInfo::Publish() noexcept
{
    // A callee may leave the fields unfilled and supply this function instead, so it must run
    // before they are read.
    if (pfnDeferredFillIn)
        pfnDeferredFillIn(this);

    ComPtr<ICreateErrorInfo> error;
    if (FAILED(CreateErrorInfo(error.Put())))
        return;
    // The error object copies the strings, so the destructor still frees the ones held here.
    error->SetSource(bstrSource);
    error->SetDescription(bstrDescription);
    error->SetHelpFile(bstrHelpFile);
    error->SetHelpContext(dwHelpContext);
    SetErrorInfo(0, Query<IErrorInfo>(error).Get());
}

HRESULT GetProperty(IDispatch* object, DISPID id, Variant& value) noexcept
{
    DISPPARAMS none{};
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value.Put(), nullptr,
                          nullptr);
}

HRESULT PutProperty(IDispatch* object, DISPID id, const Variant& value) noexcept
{
    const auto put = [&](WORD kind) {
        // A put must name its value argument with this DISPID, in both kinds of put.
        DISPID name = DISPID_PROPERTYPUT;
        DISPPARAMS arguments{const_cast<Variant*>(&value), &name, 1, 1};
        return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &arguments, nullptr, nullptr, nullptr);
    };
    if (value.IsObject() || (value.vt & (VT_ARRAY | VT_BYREF)))
    {
        // Any failure leads on to the plain put, not just a missing member. A string or a number
        // goes straight there.
        if (const HRESULT result = put(DISPATCH_PROPERTYPUTREF); SUCCEEDED(result))
            return result;
    }
    return put(DISPATCH_PROPERTYPUT);
}

} // namespace qv
