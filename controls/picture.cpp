/*
 * Shows a picture on a plain background, either stretched over the whole area or at its own size
 * in a chosen alignment. The setters store their values through SetProperty and SetObject, and
 * PaintContent works out size and place afresh from the members at each painting.
 */
#include "platform/control/picture.h"
#include "controls/bordered.h"
#include "controls/classes.h"
#include "platform/compat/metafile_picture.h"

namespace qv
{
namespace
{

constexpr PersistedProperty PropertyMap[] = {
    {L"BackColor", DISPID_BACKCOLOR},          {L"Picture", DISPID_PICTURE},
    {L"PictureAlign", DISPID_QV_PICTUREALIGN}, {L"SizeToFit", DISPID_QV_SIZETOFIT},
    {L"BorderStyle", DISPID_BORDERSTYLE},
};

class CQvPicture : public Bordered<IQvPicture>
{
public:
    CQvPicture() : Bordered(ControlClass{CLSID_CQvPicture, DIID__IQvPictureEvents, PropertyMap}) {}

    STDMETHODIMP get_BackColor(OLE_COLOR* color) override { return CopyOut(color, BackColor); }
    STDMETHODIMP put_BackColor(OLE_COLOR color) override
    {
        return SetProperty(DISPID_BACKCOLOR, BackColor, color, IsColor);
    }

    STDMETHODIMP get_Picture(IPictureDisp** picture) override { return Picture.CopyTo(picture); }
    STDMETHODIMP put_Picture(IPictureDisp* picture) override
    {
        // Assigning by value goes through CopyPicture; putref_Picture leaves that step out and
        // passes the caller's own object.
        return SetObject(DISPID_PICTURE, Picture, picture, CopyPicture);
    }
    STDMETHODIMP putref_Picture(IPictureDisp* picture) override { return SetObject(DISPID_PICTURE, Picture, picture); }

    STDMETHODIMP get_PictureAlign(qvcpPictureAlign* align) override { return CopyOut(align, PictureAlign); }
    STDMETHODIMP put_PictureAlign(qvcpPictureAlign align) override
    {
        return SetProperty(DISPID_QV_PICTUREALIGN, PictureAlign, align,
                           Within(qvcpPictureAlignTopLeft, qvcpPictureAlignBottomRight));
    }

    STDMETHODIMP get_SizeToFit(VARIANT_BOOL* fit) override { return CopyOut(fit, SizeToFit); }
    STDMETHODIMP put_SizeToFit(VARIANT_BOOL fit) override
    {
        return SetProperty(DISPID_QV_SIZETOFIT, SizeToFit, fit, IsBoolean);
    }

private:
    void TakeAmbientColors() override
    {
        // Without an ambient colour from the host, BackColor keeps what it has.
        if (const auto color = AmbientColor(DISPID_AMBIENT_BACKCOLOR))
            put_BackColor(*color);
    }

    void PaintContent(const Canvas& canvas, const RECT& area) const override
    {
        // Confines the drawing to the area, since a picture at its own size may be larger than
        // that.
        Require(IntersectClipRect(canvas, area.left, area.top, area.right, area.bottom) != ERROR);
        canvas.Fill(area, BackColor);

        const auto picture = RequireInterface<IPicture>(WithMetafileSize(Picture));
        SHORT type = PICTYPE_NONE;
        RequireOk(picture->get_Type(&type));
        // The background is already filled, so a control without a picture shows BackColor alone.
        if (type == PICTYPE_UNINITIALIZED || type == PICTYPE_NONE)
            return;

        // HIMETRIC units are hundredths of a millimetre: 2540 make an inch, which is 96 pixels at
        // 96 dpi. The same lengths serve twice, for the size on screen and as the source rectangle
        // for Render.
        SIZE himetric{};
        RequireOk(picture->get_Width(&himetric.cx));
        RequireOk(picture->get_Height(&himetric.cy));
        // Stretching takes the area as it is, so proportions and PictureAlign do not count then.
        const RECT place = SizeToFit ? area : PictureRect(area, HimetricToPixels(himetric, canvas), PictureAlign);
        // With either side empty there is nothing to scale from or to.
        if (IsRectEmpty(&area) || IsRectEmpty(&place) || himetric.cx == 0 || himetric.cy == 0)
            return;
        // A picture's own vertical axis points upwards.
        RequireOk(picture->Render(canvas, place.left, place.top, Width(place), Height(place), 0, himetric.cy,
                                  himetric.cx, -himetric.cy, nullptr));
    }

    OLE_COLOR BackColor = SystemColor(COLOR_BTNFACE);
    ComPtr<IPictureDisp> Picture = CreateEmptyPicture();
    qvcpPictureAlign PictureAlign = qvcpPictureAlignCenter;
    VARIANT_BOOL SizeToFit = VARIANT_FALSE;
};

} // namespace

const CreateFunction CreateQvPicture = CreateInstance<CQvPicture>;

} // namespace qv
