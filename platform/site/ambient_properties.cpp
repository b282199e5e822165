/*
 * The setters here store through Set and so notify the control, while the option key path is
 * copied in and out without notice and the font is made on first reading.
 */
#include "platform/site/ambient_properties.h"

#include "platform/control/font.h"

namespace qv
{

HRESULT AmbientProperties::put_DisplayAsDefault(VARIANT_BOOL on)
{
    return Set(DISPID_AMBIENT_DISPLAYASDEFAULT, m_displayAsDefault, on);
}

HRESULT AmbientProperties::put_MessageReflect(VARIANT_BOOL on)
{
    return Set(DISPID_AMBIENT_MESSAGEREFLECT, m_messageReflect, on);
}

HRESULT AmbientProperties::put_OptionKeyPath(BSTR path)
{
    return NoThrow([&] { m_optionKeyPath = Bstr::CopyOf(path); });
}

HRESULT AmbientProperties::get_OptionKeyPath(BSTR* path)
{
    if (!path)
        return E_POINTER;
    *path = nullptr;
    // The caller owns this copy; Detach stops the temporary from freeing it.
    return NoThrow([&] { *path = Bstr::CopyOf(m_optionKeyPath.Get()).Detach(); });
}

HRESULT AmbientProperties::get_Font(IFontDisp** font)
{
    return NoThrow([&] { return Font().CopyTo(font); });
}

// Made when first asked for, since few controls ever do.
const ComPtr<IFontDisp>& AmbientProperties::Font()
{
    // Putting a null font empties m_font, so the next reading makes the default again.
    if (!m_font)
        m_font = CreateDefaultFont();
    return m_font;
}

} // namespace qv
