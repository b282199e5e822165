#pragma once

#include "platform/com/values.h"

// The Microsoft Script Control comes without a header. These follow its type information slot by slot.

// Lines count from 1.
struct IScriptError : IDispatch
{
    STDMETHOD(get_Number)(LONG* number) = 0;
    STDMETHOD(get_Source)(BSTR* source) = 0;
    STDMETHOD(get_Description)(BSTR* description) = 0;
    STDMETHOD(get_HelpFile)(BSTR* helpFile) = 0;
    STDMETHOD(get_HelpContext)(LONG* helpContext) = 0;
    STDMETHOD(get_Text)(BSTR* text) = 0;
    STDMETHOD(get_Line)(LONG* line) = 0;
    STDMETHOD(get_Column)(LONG* column) = 0;
    STDMETHOD(Clear)() = 0;
};
__CRT_UUID_DECL(IScriptError, 0x70841C78, 0x067D, 0x11D0, 0x95, 0xD8, 0x00, 0xA0, 0x24, 0x63, 0xAB, 0x28)

struct IScriptControl : IDispatch
{
    STDMETHOD(get_Language)(BSTR* language) = 0;
    STDMETHOD(put_Language)(BSTR language) = 0;
    STDMETHOD(get_State)(LONG* state) = 0;
    STDMETHOD(put_State)(LONG state) = 0;
    STDMETHOD(put_SitehWnd)(LONG window) = 0;
    STDMETHOD(get_SitehWnd)(LONG* window) = 0;
    STDMETHOD(get_Timeout)(LONG* milliseconds) = 0;
    STDMETHOD(put_Timeout)(LONG milliseconds) = 0;
    STDMETHOD(get_AllowUI)(VARIANT_BOOL* allow) = 0;
    STDMETHOD(put_AllowUI)(VARIANT_BOOL allow) = 0;
    STDMETHOD(get_UseSafeSubset)(VARIANT_BOOL* use) = 0;
    STDMETHOD(put_UseSafeSubset)(VARIANT_BOOL use) = 0;
    STDMETHOD(get_Modules)(IDispatch** modules) = 0;
    STDMETHOD(get_Error)(IScriptError** error) = 0;
    STDMETHOD(get_CodeObject)(IDispatch** object) = 0;
    STDMETHOD(get_Procedures)(IDispatch** procedures) = 0;
    STDMETHOD(_AboutBox)() = 0;
    STDMETHOD(AddObject)(BSTR name, IDispatch* object, VARIANT_BOOL addMembers) = 0;
    STDMETHOD(Reset)() = 0;
    STDMETHOD(AddCode)(BSTR code) = 0;
    STDMETHOD(Eval)(BSTR expression, VARIANT* result) = 0;
    STDMETHOD(ExecuteStatement)(BSTR statement) = 0;
    STDMETHOD(Run)(BSTR procedure, SAFEARRAY** arguments, VARIANT* result) = 0;
};
__CRT_UUID_DECL(IScriptControl, 0x0E59F1D3, 0x1FBE, 0x11D0, 0x8F, 0xF2, 0x00, 0xA0, 0xD1, 0x00, 0x38, 0xBC)

namespace qv
{

inline constexpr CLSID ScriptControlClass{0x0E59F1D5, 0x1FBE, 0x11D0, {0x8F, 0xF2, 0x00, 0xA0, 0xD1, 0x00, 0x38, 0xBC}};

// A new Script Control whose language is VBScript. Throws a plain std::exception on failure.
inline ComPtr<IScriptControl> CreateScriptControl()
{
    ComPtr<IScriptControl> control;
    RequireOk(CoCreateInstance(ScriptControlClass, nullptr, CLSCTX_ALL, __uuidof(IScriptControl), control.PutVoid()));
    RequireOk(control->put_Language(Bstr(L"VBScript").Get()));
    return control;
}

} // namespace qv
