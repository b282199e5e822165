/*
 * Paints a check box or radio button and holds its value, which is limited to unchecked and
 * checked. OptionButton does the work for both, and its template argument picks the glyph that
 * PaintFace asks Windows to draw. A click on a check box flips the value before the click is
 * passed on, while a click on a radio button leaves the value to the host.
 */
#include "controls/button_frame.h"
#include "controls/classes.h"
#include "controls/layout.h"

namespace qv
{
namespace
{

constexpr LONG GlyphGap = 4;
constexpr LONG FocusMargin = 2;

constexpr PersistedProperty PropertyMap[] = {
    {L"Enabled", DISPID_ENABLED}, {L"BackColor", DISPID_BACKCOLOR}, {L"ForeColor", DISPID_FORECOLOR},
    {L"Font", DISPID_FONT},       {L"Text", DISPID_TEXT},           {L"TextAlign", DISPID_QV_TEXTALIGN},
    {L"Value", DISPID_QV_VALUE},
};

// A glyph that shows whether the option is set, with the text beside it.
template <class Interface, UINT Glyph>
class OptionButton : public ButtonControl<Interface>
{
public:
    STDMETHODIMP get_Value(LONG* value) override { return CopyOut(value, Value); }
    STDMETHODIMP put_Value(LONG value) override
    {
        return this->SetProperty(DISPID_QV_VALUE, Value, value, Within(BST_UNCHECKED, BST_CHECKED));
    }

    STDMETHODIMP get__Default(LONG* value) override { return get_Value(value); }
    STDMETHODIMP put__Default(LONG value) override { return put_Value(value); }

protected:
    OptionButton(REFCLSID id, REFIID events) : ButtonControl<Interface>(ControlClass{id, events, PropertyMap}) {}

    LONG Value = BST_UNCHECKED;

private:
    void PaintFace(const Canvas& canvas, const RECT& bounds, typename OptionButton::FaceState state) const override
    {
        this->PaintBackground(canvas, bounds);

        const SIZE glyphSize{GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK)};
        // Centred vertically at the left edge: in bounds 20 high, a glyph 13 high starts (20 - 13)
        // / 2 = 3 below the top.
        RECT glyph = RectAt({bounds.left, bounds.top + (Height(bounds) - glyphSize.cy) / 2}, glyphSize);
        const RECT room{glyph.right + GlyphGap, bounds.top, bounds.right - FocusMargin, bounds.bottom};
        const UINT looks = Glyph | (state.pressed ? DFCS_PUSHED : 0) | (Value == BST_CHECKED ? DFCS_CHECKED : 0);
        Require(DrawFrameControl(canvas, &glyph, DFC_BUTTON, looks));
        // A control too narrow for text, or without any, shows the glyph alone, even with the
        // focus.
        if (Width(room) <= 0 || this->Text.Text().empty())
            return;

        const RECT text = TextRect(room, canvas.TextSize(this->Text.Text()), this->TextAlign);
        this->PaintText(canvas, text);
        // The frame lies 2 outside the text. GlyphGap is 4, so a frame at the left end of the room
        // still keeps 2 clear of the glyph.
        if (state.focused)
            this->PaintFocusFrame(canvas, Intersection(Inflated(text, FocusMargin, FocusMargin), bounds));
    }
};

class CQvCheckBox : public OptionButton<IQvCheckBox, DFCS_BUTTONCHECK>
{
public:
    CQvCheckBox() : OptionButton(CLSID_CQvCheckBox, DIID__IQvCheckBoxEvents) {}

private:
    void OnClick() override
    {
        // The value changes first, so that a handler of the click reads the new one. S_FALSE
        // counts as success too: only a failed change holds the click back.
        if (SUCCEEDED(put_Value(Value == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED)))
            OptionButton::OnClick();
    }
};

// There are no groups: what a click does to this and other values is for its handler to say.
class CQvRadioButton : public OptionButton<IQvRadioButton, DFCS_BUTTONRADIO>
{
public:
    CQvRadioButton() : OptionButton(CLSID_CQvRadioButton, DIID__IQvRadioButtonEvents) {}
};

} // namespace

const CreateFunction CreateQvCheckBox = CreateInstance<CQvCheckBox>;
const CreateFunction CreateQvRadioButton = CreateInstance<CQvRadioButton>;

} // namespace qv
