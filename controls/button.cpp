/*
 * Draws the face of a push button and offers it as a COM control. ButtonFrame calls PaintFace
 * whenever the button window asks to be drawn, and Captioned supplies the background and the
 * caption.
 */
#include "controls/button_frame.h"
#include "controls/classes.h"
#include "controls/layout.h"

namespace qv
{
namespace
{

constexpr LONG FocusMargin = 4;
constexpr LONG TextMargin = 2;

constexpr PersistedProperty PropertyMap[] = {
    {L"Enabled", DISPID_ENABLED}, {L"BackColor", DISPID_BACKCOLOR}, {L"ForeColor", DISPID_FORECOLOR},
    {L"Font", DISPID_FONT},       {L"Text", DISPID_TEXT},           {L"TextAlign", DISPID_QV_TEXTALIGN},
};

class CQvButton : public ButtonControl<IQvButton>
{
public:
    CQvButton() : Captioned(ControlClass{CLSID_CQvButton, DIID__IQvButtonEvents, PropertyMap})
    {
        TextAlign = qvcpTextAlignCenter;
    }

private:
    void PaintFace(const Canvas& canvas, const RECT& bounds, FaceState state) const override
    {
        PaintBackground(canvas, bounds);
        RECT edge = bounds;
        Require(DrawEdge(canvas, &edge, state.pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT));

        const LONG shift = state.pressed ? 1 : 0;
        // The caption seems to sink with the press: a pressed button of 80 by 24 at the origin
        // gets the frame 5, 5, 77, 21. Below 8 pixels either way the frame is empty.
        const RECT frame = Moved(Inset(bounds, FocusMargin), shift, shift);
        if (state.focused)
            PaintFocusFrame(canvas, frame);
        PaintText(canvas, Inset(frame, TextMargin));
    }
};

} // namespace

const CreateFunction CreateQvButton = CreateInstance<CQvButton>;

} // namespace qv
