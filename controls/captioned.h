/*
 * Adds colours, a font, a caption and its alignment to the control class it is laid over. The
 * setters ask the sinks before they store a value and report the change afterwards. A derived
 * class paints by calling PaintBackground and then PaintText, which relies on the colours and font
 * that the first has selected.
 */
#pragma once

#include "controls/control_frame.h"
#include "platform/control/font.h"

namespace qv
{

// The colours, font and text of a control that draws its caption itself.
template <class Base>
class Captioned : public Base
{
public:
    STDMETHODIMP get_BackColor(OLE_COLOR* color) override { return CopyOut(color, BackColor); }
    STDMETHODIMP put_BackColor(OLE_COLOR color) override
    {
        return this->SetProperty(DISPID_BACKCOLOR, BackColor, color, IsColor);
    }

    STDMETHODIMP get_ForeColor(OLE_COLOR* color) override { return CopyOut(color, ForeColor); }
    STDMETHODIMP put_ForeColor(OLE_COLOR color) override
    {
        return this->SetProperty(DISPID_FORECOLOR, ForeColor, color, IsColor);
    }

    STDMETHODIMP get_Font(IFontDisp** font) override { return Font.CopyTo(font); }
    // The copy cuts the tie to the caller's font object, whereas putref_Font goes on sharing it.
    // Both refuse null.
    STDMETHODIMP put_Font(IFontDisp* font) override { return this->SetObject(DISPID_FONT, Font, font, CopyFont); }
    STDMETHODIMP putref_Font(IFontDisp* font) override { return this->SetObject(DISPID_FONT, Font, font); }

    STDMETHODIMP get_Text(BSTR* text) override
    {
        return CopyTextOut(text, [&] { return Text; });
    }
    STDMETHODIMP put_Text(BSTR text) override
    {
        return this->ChangeProperty(DISPID_TEXT, [&] { Text = Bstr::CopyOf(text); });
    }

    STDMETHODIMP get_TextAlign(qvcpTextAlign* align) override { return CopyOut(align, TextAlign); }
    STDMETHODIMP put_TextAlign(qvcpTextAlign align) override
    {
        // PaintText uses the value as an index into a table of three, so this range and that table
        // must change together.
        return this->SetProperty(DISPID_QV_TEXTALIGN, TextAlign, align, Within(qvcpTextAlignLeft, qvcpTextAlignRight));
    }

protected:
    using Base::Base;

    // Fills the area and leaves the canvas, one of the caller's own, ready for the text.
    void PaintBackground(const Canvas& canvas, const RECT& area) const
    {
        canvas.UseColors(BackColor, ForeColor);
        // The font stays selected on return. Bordered undoes that with its SavedState, and
        // ButtonFrame gives up its canvas after one painting.
        Require(SelectObject(canvas, FontHandle(Font.Get())));
        canvas.Fill(area);
    }

    void PaintText(const Canvas& canvas, const RECT& area, UINT format = DT_SINGLELINE | DT_VCENTER) const
    {
        constexpr UINT alignments[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
        // DT_NOPREFIX draws an ampersand as it stands, so "A&B" keeps its three characters.
        canvas.Text(Text.Text(), area, format | DT_NOPREFIX | alignments[TextAlign]);
    }

    OLE_COLOR BackColor = SystemColor(COLOR_BTNFACE);
    OLE_COLOR ForeColor = SystemColor(COLOR_BTNTEXT);
    ComPtr<IFontDisp> Font = CreateDefaultFont();
    Bstr Text;
    qvcpTextAlign TextAlign = qvcpTextAlignLeft;

private:
    void TakeAmbientColors() override
    {
        // Results are ignored on purpose of the sequence: a colour that is refused, or that the
        // container does not supply, leaves the current one in place.
        if (const auto color = this->AmbientColor(DISPID_AMBIENT_BACKCOLOR))
            put_BackColor(*color);
        if (const auto color = this->AmbientColor(DISPID_AMBIENT_FORECOLOR))
            put_ForeColor(*color);
    }
};

} // namespace qv
