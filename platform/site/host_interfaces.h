#pragma once

#include "platform/com/stock_types.h"

// How the owner of a hosting window talks to the site inside it. Identifiers and slots are the
// customary ones, because hosted controls know them too.

struct IAxWinHostWindow : IUnknown
{
    // `name` is a class identifier in braces or a program identifier. With an empty name the site
    // takes the window over and stays empty. Without a stream the control starts new.
    virtual HRESULT STDMETHODCALLTYPE CreateControl(LPCOLESTR name, HWND window, IStream* stream) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateControlEx(LPCOLESTR name, HWND window, IStream* stream, IUnknown** control,
                                                      REFIID events, IUnknown* sink) = 0;
    // For a control that is already initialised.
    virtual HRESULT STDMETHODCALLTYPE AttachControl(IUnknown* control, HWND window) = 0;
    virtual HRESULT STDMETHODCALLTYPE QueryControl(REFIID iid, void** object) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetExternalDispatch(IDispatch* external) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetExternalUIHandler(IDispatch* handler) = 0;
};
__CRT_UUID_DECL(IAxWinHostWindow, 0xB6EA2050, 0x048A, 0x11D1, 0x82, 0xB9, 0x00, 0xC0, 0x4F, 0xB9, 0x94, 0x2E)

// The ambient properties.
struct IAxWinAmbientDispatch : IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE put_AllowWindowlessActivation(VARIANT_BOOL allow) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AllowWindowlessActivation(VARIANT_BOOL* allow) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_BackColor(OLE_COLOR color) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BackColor(OLE_COLOR* color) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ForeColor(OLE_COLOR color) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ForeColor(OLE_COLOR* color) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_LocaleID(LCID locale) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LocaleID(LCID* locale) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UserMode(VARIANT_BOOL userMode) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UserMode(VARIANT_BOOL* userMode) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DisplayAsDefault(VARIANT_BOOL isDefault) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DisplayAsDefault(VARIANT_BOOL* isDefault) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Font(IFontDisp* font) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Font(IFontDisp** font) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MessageReflect(VARIANT_BOOL reflect) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MessageReflect(VARIANT_BOOL* reflect) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ShowGrabHandles(VARIANT_BOOL* show) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ShowHatching(VARIANT_BOOL* show) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DocHostFlags(DWORD value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DocHostFlags(DWORD* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DocHostDoubleClickFlags(DWORD value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DocHostDoubleClickFlags(DWORD* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AllowContextMenu(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AllowContextMenu(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AllowShowUI(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AllowShowUI(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_OptionKeyPath(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_OptionKeyPath(BSTR* value) = 0;
};
__CRT_UUID_DECL(IAxWinAmbientDispatch, 0xB6EA2051, 0x048A, 0x11D1, 0x82, 0xB9, 0x00, 0xC0, 0x4F, 0xB9, 0x94, 0x2E)

namespace qv
{

// A hosting window answers these with a referenced IUnknown of its control or its site, or with 0.
UINT GetControlMessage() noexcept;
UINT GetHostMessage() noexcept;

} // namespace qv
