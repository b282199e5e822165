/*
 * Wraps IDispatch calls so that a test can name members as a script does. Each access by name
 * first resolves the name through IdOf and then invokes the resulting DISPID. Put returns a failed
 * Invoke as an HRESULT for the test to examine, while the other functions throw.
 */
#include "tests/support/automation.h"

namespace qv::test
{

DISPID IdOf(IDispatch* object, const wchar_t* name)
{
    DISPID id = DISPID_UNKNOWN;
    RequireOk(object->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&name), 1, LOCALE_USER_DEFAULT, &id));
    return id;
}

Variant Get(IDispatch* object, const wchar_t* name)
{
    Variant value;
    RequireOk(GetProperty(object, IdOf(object, name), value));
    return value;
}

LONG GetNumber(IDispatch* object, const wchar_t* name)
{
    const Variant value = Get(object, name);
    // An unsigned value keeps its bits, since converting one above LONG_MAX to VT_I4 would
    // overflow: 0x80000005 comes back as -2147483643.
    return value.vt == VT_UI4 ? value.lVal : value.As(VT_I4).lVal;
}

std::wstring GetText(IDispatch* object, const wchar_t* name)
{
    return std::wstring(TextOf(Get(object, name).As(VT_BSTR).bstrVal));
}

HRESULT Put(IDispatch* object, const wchar_t* name, const Variant& value)
{
    // A property put must pass its new value as an argument named DISPID_PROPERTYPUT.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS arguments{const_cast<Variant*>(&value), &put, 1, 1};
    ExceptionInfo exception;
    const HRESULT result = object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT,
                                          &arguments, nullptr, &exception, nullptr);
    return result == DISP_E_EXCEPTION ? exception.scode : result;
}

Variant Call(IDispatch* object, const wchar_t* name, std::initializer_list<Variant> arguments)
{
    // DISPPARAMS holds arguments in reverse, so a call with (1, 2, 3) passes 3, 2, 1.
    std::vector<Variant> lastFirst(std::rbegin(arguments), std::rend(arguments));
    DISPPARAMS parameters{lastFirst.data(), nullptr, static_cast<UINT>(lastFirst.size()), 0};
    Variant result;
    RequireOk(object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &result,
                             nullptr, nullptr));
    return result;
}

std::vector<ComPtr<IDispatch>> ElementsOf(IDispatch* collection)
{
    Variant enumerator;
    RequireOk(GetProperty(collection, DISPID_NEWENUM, enumerator));
    std::vector<ComPtr<IDispatch>> elements;
    // Next gives S_FALSE at the end of the collection, which ends the loop.
    for (Variant element; RequireInterface<IEnumVARIANT>(enumerator.punkVal)->Next(1, element.Put(), nullptr) == S_OK;)
    {
        Require(element.vt == VT_DISPATCH);
        elements.emplace_back(element.pdispVal);
    }
    return elements;
}

} // namespace qv::test
