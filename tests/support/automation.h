#pragma once

#include "platform/com/dispatch.h"

#include <initializer_list>
#include <string>
#include <vector>

// Late-bound access, as a script has it. An unknown name throws, and so does a failing Get or Call.
namespace qv::test
{

DISPID IdOf(IDispatch* object, const wchar_t* name);

Variant Get(IDispatch* object, const wchar_t* name);
LONG GetNumber(IDispatch* object, const wchar_t* name);
std::wstring GetText(IDispatch* object, const wchar_t* name);

// By value, also for an object. Gives the member's own failure in place of DISP_E_EXCEPTION.
HRESULT Put(IDispatch* object, const wchar_t* name, const Variant& value);

Variant Call(IDispatch* object, const wchar_t* name, std::initializer_list<Variant> arguments = {});

// The pointers that a collection's enumerator gives, in order.
std::vector<ComPtr<IDispatch>> ElementsOf(IDispatch* collection);

} // namespace qv::test
