#pragma once

#include "controls/child_frame.h"
#include "platform/control/edit_child.h"
#include "platform/control/font.h"

namespace qv
{

// The identifier of a field's child window.
inline constexpr UINT FieldId = 0x1000;

inline bool IsFieldNotification(const Message& message, UINT code) noexcept
{
    return message.id == WM_COMMAND && message.Command() == FieldId && message.Notification() == code;
}

// A control around one of the system's edit, list and combo windows, in the control's colours and font.
template <class Interface>
class FieldControl : public ChildControl<Interface>
{
public:
    STDMETHODIMP get_BackColor(OLE_COLOR* color) override { return CopyOut(color, BackColor); }
    STDMETHODIMP put_BackColor(OLE_COLOR color) override
    {
        return this->ChangeProperty(DISPID_BACKCOLOR, [&] {
            Require(IsColor(color), E_INVALIDARG);
            m_background = FailingWith(E_FAIL, [&] { return SolidBrush(color); });
            BackColor = color;
            this->Child().Invalidate(true);
        });
    }

    STDMETHODIMP get_ForeColor(OLE_COLOR* color) override { return CopyOut(color, ForeColor); }
    STDMETHODIMP put_ForeColor(OLE_COLOR color) override
    {
        return this->ChangeProperty(DISPID_FORECOLOR, [&] {
            Require(IsColor(color), E_INVALIDARG);
            ForeColor = color;
            this->Child().Invalidate(true);
        });
    }

    STDMETHODIMP get_Font(IFontDisp** font) override { return Font.CopyTo(font); }

    // The sinks hear of this twice: once from here and once from putref_Font.
    STDMETHODIMP put_Font(IFontDisp* font) override
    {
        return this->ChangeProperty(DISPID_FONT, [&] {
            Require(font, E_POINTER);
            RequireOk(putref_Font(CopyFont(font).Get()), E_FAIL);
        });
    }

    STDMETHODIMP putref_Font(IFontDisp* font) override
    {
        return this->ChangeProperty(DISPID_FONT, [&] {
            Require(font, E_POINTER);
            const HFONT handle = FailingWith(E_FAIL, [&] { return FontHandle(font); });
            this->Child().Send(WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
            Font = font;
        });
    }

protected:
    using ChildControl<Interface>::ChildControl;

    void OnChildCreated() override
    {
        ChildControl<Interface>::OnChildCreated();
        // A reference of our own: a sink that is asked may replace the font.
        RequireOk(put_Font(ComPtr(Font).Get()));
    }

    Reply OnMessage(const Message& message) override
    {
        if (message.id != WM_CTLCOLOREDIT && message.id != WM_CTLCOLORLISTBOX && message.id != WM_CTLCOLORSTATIC)
            return ChildControl<Interface>::OnMessage(message);
        return ColorChild(message, BackColor, ForeColor, m_background.get());
    }

private:
    OLE_COLOR BackColor = SystemColor(COLOR_WINDOW);
    OLE_COLOR ForeColor = SystemColor(COLOR_WINDOWTEXT);
    ComPtr<IFontDisp> Font = CreateDefaultFont();
    Brush m_background = SolidBrush(BackColor);
};

} // namespace qv
