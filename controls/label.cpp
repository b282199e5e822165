/*
 * Shows a text inside an optional border, as a control without a child window. Bordered draws the
 * border and calls PaintContent with the area that is left, which is filled and written on with
 * the help of Captioned.
 */
#include "controls/bordered.h"
#include "controls/captioned.h"
#include "controls/classes.h"

namespace qv
{
namespace
{

constexpr PersistedProperty PropertyMap[] = {
    {L"BackColor", DISPID_BACKCOLOR},
    {L"ForeColor", DISPID_FORECOLOR},
    {L"Font", DISPID_FONT},
    {L"Text", DISPID_TEXT},
    {L"TextAlign", DISPID_QV_TEXTALIGN},
    {L"CenterVertically", DISPID_QV_CENTERVERTICALLY},
    {L"BorderStyle", DISPID_BORDERSTYLE},
};

class CQvLabel : public Captioned<Bordered<IQvLabel>>
{
public:
    CQvLabel() : Captioned(ControlClass{CLSID_CQvLabel, DIID__IQvLabelEvents, PropertyMap}) {}

    STDMETHODIMP get_CenterVertically(VARIANT_BOOL* center) override { return CopyOut(center, CenterVertically); }
    STDMETHODIMP put_CenterVertically(VARIANT_BOOL center) override
    {
        return SetProperty(DISPID_QV_CENTERVERTICALLY, CenterVertically, center, IsBoolean);
    }

    STDMETHODIMP get__Default(BSTR* text) override { return get_Text(text); }
    STDMETHODIMP put__Default(BSTR text) override { return put_Text(text); }

private:
    void PaintContent(const Canvas& canvas, const RECT& area) const override
    {
        PaintBackground(canvas, area);
        // DrawText centres vertically in single-line mode alone, so centring gives up the
        // wrapping. Otherwise the text starts at the top and breaks between words, and what does
        // not fit the height is cut off.
        PaintText(canvas, area, DT_WORDBREAK | (CenterVertically ? DT_VCENTER | DT_SINGLELINE : 0));
    }

    VARIANT_BOOL CenterVertically = VARIANT_FALSE;
};

} // namespace

const CreateFunction CreateQvLabel = CreateInstance<CQvLabel>;

} // namespace qv
