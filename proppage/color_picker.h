#pragma once

#include "proppage/color_palette.h"
#include "proppage/popup.h"

namespace qv
{

// A palette on one tab and the system's colours on another. Its choice is an OLE_COLOR as a VT_I4.
// The palette's custom cells last from one showing to the next.
class CColorPicker final : public Popup
{
public:
    // `anchor` is in screen coordinates.
    bool Show(HWND owner, POINT anchor, OLE_COLOR color);

private:
    enum : UINT
    {
        TabsId = FirstChildId,
        SystemListId,
        PaletteId
    };

    enum : LRESULT
    {
        PaletteTab,
        SystemTab
    };

    Reply OnMessage(const Message& message) override;
    Reply OnPaletteMessage(const Message& message);

    void CreateChildren();
    void LayOutChildren() const;
    SIZE FitToContents();
    void StartAt(OLE_COLOR color);
    void ShowCurrentTab() const;

    void Draw(const DRAWITEMSTRUCT& item) const;
    void Choose(OLE_COLOR color) noexcept { SetChoice(static_cast<LONG>(color)); }
    void SelectCellAt(POINT point);
    void DefineColorAt(POINT point);

    ChildWindow m_tabs{nullptr, ClosingRules()};
    ChildWindow m_systemList{nullptr, ClosingRules()};
    ChildWindow m_palette{nullptr, std::bind_front(&CColorPicker::OnPaletteMessage, this)};
    ColorPalette m_colors;
    PaletteGrid m_grid;
    std::optional<int> m_selectedCell;
    bool m_pressedInside = false;
};

} // namespace qv
