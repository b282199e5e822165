#include "platform/site/ambient_properties.h"

#include "platform/control/font.h"

namespace qv
{

HRESULT AmbientProperties::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*)
{
    if (!(flags & DISPATCH_PROPERTYGET))
        return DISP_E_MEMBERNOTFOUND;
    if (!result)
        return E_POINTER;
    return NoThrow([&] {
        Variant value = ValueOf(id);
        if (value.vt == VT_EMPTY)
            return DISP_E_MEMBERNOTFOUND;
        *result = std::exchange<VARIANT>(value, {});
        return S_OK;
    });
}

Variant AmbientProperties::ValueOf(DISPID property)
{
    switch (property)
    {
    case DISPID_AMBIENT_BACKCOLOR:
        return static_cast<LONG>(m_backColor);
    case DISPID_AMBIENT_FORECOLOR:
        return static_cast<LONG>(m_foreColor);
    case DISPID_AMBIENT_LOCALEID:
        return static_cast<LONG>(m_locale);
    case DISPID_AMBIENT_USERMODE:
        return m_userMode != VARIANT_FALSE;
    case DISPID_AMBIENT_DISPLAYASDEFAULT:
        return m_displayAsDefault != VARIANT_FALSE;
    case DISPID_AMBIENT_MESSAGEREFLECT:
        return m_messageReflect != VARIANT_FALSE;
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_SHOWHATCHING:
        return false;
    case DISPID_AMBIENT_FONT:
        return Font().Get();
    default:
        return {};
    }
}

HRESULT AmbientProperties::put_DisplayAsDefault(VARIANT_BOOL on)
{
    return Set(DISPID_AMBIENT_DISPLAYASDEFAULT, m_displayAsDefault, on);
}

HRESULT AmbientProperties::put_MessageReflect(VARIANT_BOOL on)
{
    return Set(DISPID_AMBIENT_MESSAGEREFLECT, m_messageReflect, on);
}

HRESULT AmbientProperties::get_Font(IFontDisp** font)
{
    return NoThrow([&] { return Font().CopyTo(font); });
}

// Made when first asked for, since few controls ever do.
const ComPtr<IFontDisp>& AmbientProperties::Font()
{
    if (!m_font)
        m_font = CreateDefaultFont();
    return m_font;
}

} // namespace qv
