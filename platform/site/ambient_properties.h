/*
 * Stores the ambient properties of a control site and reports changes to whoever derives from it.
 * Setters for properties that a control can react to go through Set, which stores the value and
 * then calls OnAmbientChanged; the others store the value and tell nobody. Getters read the same
 * members, so a control that is notified can ask at once and see the new value. The derived class
 * supplies the notification and reads the back colour and the reflection switch through protected
 * accessors.
 */
#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/values.h"
#include "platform/site/host_interfaces.h"

#include <mshtmhst.h>

namespace qv
{

// What a site tells its control about the surroundings: set by the site's owner, read by the
// control, and open to scripts, all through the one dual interface.
class AmbientProperties : public Dual<IAxWinAmbientDispatch>
{
public:
    // Kept for whoever asks, but controls always get a window: the site has no windowless interface.
    STDMETHODIMP put_AllowWindowlessActivation(VARIANT_BOOL allow) override { return CopyOut(&m_windowless, allow); }
    STDMETHODIMP get_AllowWindowlessActivation(VARIANT_BOOL* allow) override { return CopyOut(allow, m_windowless); }

    STDMETHODIMP put_BackColor(OLE_COLOR color) override { return Set(DISPID_AMBIENT_BACKCOLOR, m_backColor, color); }
    STDMETHODIMP get_BackColor(OLE_COLOR* color) override { return CopyOut(color, m_backColor); }
    STDMETHODIMP put_ForeColor(OLE_COLOR color) override { return Set(DISPID_AMBIENT_FORECOLOR, m_foreColor, color); }
    STDMETHODIMP get_ForeColor(OLE_COLOR* color) override { return CopyOut(color, m_foreColor); }
    STDMETHODIMP put_LocaleID(LCID locale) override { return Set(DISPID_AMBIENT_LOCALEID, m_locale, locale); }
    STDMETHODIMP get_LocaleID(LCID* locale) override { return CopyOut(locale, m_locale); }
    STDMETHODIMP put_UserMode(VARIANT_BOOL on) override { return Set(DISPID_AMBIENT_USERMODE, m_userMode, on); }
    STDMETHODIMP get_UserMode(VARIANT_BOOL* on) override { return CopyOut(on, m_userMode); }
    STDMETHODIMP put_DisplayAsDefault(VARIANT_BOOL on) override;
    STDMETHODIMP get_DisplayAsDefault(VARIANT_BOOL* on) override { return CopyOut(on, m_displayAsDefault); }
    // Null is accepted and drops the current font.
    STDMETHODIMP put_Font(IFontDisp* font) override { return Set(DISPID_AMBIENT_FONT, m_font, font); }
    STDMETHODIMP get_Font(IFontDisp** font) override;
    STDMETHODIMP put_MessageReflect(VARIANT_BOOL on) override;
    STDMETHODIMP get_MessageReflect(VARIANT_BOOL* on) override { return CopyOut(on, m_messageReflect); }
    // Grab handles and hatching are design-time decorations; both answers are fixed and have no
    // setter.
    STDMETHODIMP get_ShowGrabHandles(VARIANT_BOOL* show) override { return CopyOut(show, VARIANT_FALSE); }
    STDMETHODIMP get_ShowHatching(VARIANT_BOOL* show) override { return CopyOut(show, VARIANT_FALSE); }

    // These serve HTML hosting, which the site has none of; each is kept as put and given back.
    STDMETHODIMP put_DocHostFlags(DWORD flags) override { return CopyOut(&m_docHostFlags, flags); }
    STDMETHODIMP get_DocHostFlags(DWORD* flags) override { return CopyOut(flags, m_docHostFlags); }
    STDMETHODIMP put_DocHostDoubleClickFlags(DWORD flags) override { return CopyOut(&m_doubleClickFlags, flags); }
    STDMETHODIMP get_DocHostDoubleClickFlags(DWORD* flags) override { return CopyOut(flags, m_doubleClickFlags); }
    STDMETHODIMP put_AllowContextMenu(VARIANT_BOOL allow) override { return CopyOut(&m_contextMenu, allow); }
    STDMETHODIMP get_AllowContextMenu(VARIANT_BOOL* allow) override { return CopyOut(allow, m_contextMenu); }
    STDMETHODIMP put_AllowShowUI(VARIANT_BOOL allow) override { return CopyOut(&m_showUI, allow); }
    STDMETHODIMP get_AllowShowUI(VARIANT_BOOL* allow) override { return CopyOut(allow, m_showUI); }
    STDMETHODIMP put_OptionKeyPath(BSTR path) override;
    STDMETHODIMP get_OptionKeyPath(BSTR* path) override;

protected:
    // Called by Set after the member has changed, with the DISPID of the property. It is also
    // called when the value put equals the old one.
    virtual void OnAmbientChanged(DISPID property) = 0;

    OLE_COLOR AmbientBackColor() const noexcept { return m_backColor; }
    // VARIANT_TRUE is -1, and the conversion to bool takes any nonzero value as true.
    bool ReflectsMessages() const noexcept { return m_messageReflect; }

private:
    // The member must be assigned before the notice goes out, because a control usually answers it
    // by reading the property back through the getter. With the order reversed it would pick up
    // the old value and hear of no further change.
    template <class Member, class Value>
    HRESULT Set(DISPID property, Member& member, Value value)
    {
        member = value;
        OnAmbientChanged(property);
        return S_OK;
    }

    const ComPtr<IFontDisp>& Font();

    VARIANT_BOOL m_windowless = VARIANT_TRUE;
    // GetSysColor gives a plain RGB value when the site is constructed, so a later change of the
    // system colours does not reach these two defaults.
    OLE_COLOR m_backColor = GetSysColor(COLOR_WINDOW);
    OLE_COLOR m_foreColor = GetSysColor(COLOR_WINDOWTEXT);
    LCID m_locale = LOCALE_USER_DEFAULT;
    VARIANT_BOOL m_userMode = VARIANT_TRUE;
    VARIANT_BOOL m_displayAsDefault = VARIANT_FALSE;
    VARIANT_BOOL m_messageReflect = VARIANT_TRUE;
    // Empty until a font is put or first asked for; read it through Font() to get the default.
    ComPtr<IFontDisp> m_font;
    DWORD m_docHostFlags = DOCHOSTUIFLAG_NO3DBORDER;
    DWORD m_doubleClickFlags = DOCHOSTUIDBLCLK_DEFAULT;
    VARIANT_BOOL m_contextMenu = VARIANT_TRUE;
    VARIANT_BOOL m_showUI = VARIANT_FALSE;
    Bstr m_optionKeyPath;
};

} // namespace qv
