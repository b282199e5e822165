#include "proppage/color_picker.h"

#include "proppage/list_drawing.h"
#include "proppage/system_colors.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>

namespace qv
{
namespace
{

constexpr COLORREF PaletteBackground = 0x808080;
constexpr COLORREF CellOutline = 0x000000;
constexpr COLORREF SelectedCellOutline = 0xFFFFFF;

std::wstring LabelOf(const CSystemColor& color)
{
    return L' ' + std::wstring(color.name);
}

void InsertTab(WindowRef tabs, WPARAM index, std::string title)
{
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = title.data();
    Require(tabs.Send(TCM_INSERTITEMA, index, &item) != -1);
}

} // namespace

bool CColorPicker::Show(HWND owner, POINT anchor, OLE_COLOR color)
{
    m_selectedCell.reset();
    m_pressedInside = false;
    return Run(owner, {}, WS_EX_DLGMODALFRAME, [&] {
        PlaceBelow(anchor, FitToContents());
        StartAt(color);
    });
}

Reply CColorPicker::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_CREATE:
        CreateChildren();
        return 0;
    case WM_SIZE:
        LayOutChildren();
        return 0;
    case WM_SETCURSOR:
        // The one message that tells of a press on the pop-up and on any of its children alike.
        if (HIWORD(message.lParam) == WM_LBUTTONDOWN)
            m_pressedInside = true;
        return Unhandled;
    case WM_NOTIFY:
        if (const NMHDR& header = message.Data<NMHDR>(); header.idFrom == TabsId && header.code == TCN_SELCHANGE)
            ShowCurrentTab();
        return 0;
    case WM_DRAWITEM:
        NoThrow([&] { Draw(message.Data<DRAWITEMSTRUCT>()); });
        return TRUE;
    case WM_COMMAND:
        if (message.Command() == SystemListId && message.Notification() == LBN_SELCHANGE)
        {
            Choose(SystemColors.at(m_systemList.Window().Send(LB_GETCURSEL)).color);
            Close();
        }
        return 0;
    default:
        return Popup::OnMessage(message);
    }
}

Reply CColorPicker::OnPaletteMessage(const Message& message)
{
    const WindowRef palette = m_palette.Window();
    switch (message.id)
    {
    case WM_ERASEBKGND:
        Canvas(reinterpret_cast<HDC>(message.wParam)).Fill(palette.ClientRect(), PaletteBackground);
        return TRUE;
    case WM_LBUTTONDOWN:
        SelectCellAt(PointOf(message.lParam));
        SetCapture(palette);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == palette)
            SelectCellAt(PointOf(message.lParam));
        return 0;
    case WM_LBUTTONUP:
        // Pushed up over its row, the palette gets the end of the click that has opened it.
        if (!m_pressedInside && GetCapture() != palette)
            return 0;
        [[fallthrough]];
    case WM_CAPTURECHANGED:
        if (GetCapture() == palette)
            ReleaseCapture();
        Close();
        return 0;
    case WM_RBUTTONDOWN:
        DefineColorAt(PointOf(message.lParam));
        return 0;
    default:
        return Popup::OnMessage(message);
    }
}

void CColorPicker::CreateChildren()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    CreateChild(m_tabs, WC_TABCONTROLA, TabsId, WS_VISIBLE | WS_CLIPSIBLINGS | TCS_FOCUSNEVER);
    const WindowRef tabs = m_tabs.Window();
    tabs.Send(WM_SETFONT, reinterpret_cast<WPARAM>(GuiFont()), TRUE);
    InsertTab(tabs, PaletteTab, "Palette");
    InsertTab(tabs, SystemTab, "System");

    CreateList(m_systemList, SystemListId, 0, SystemColors.size());
    CreateChild(m_palette, "BUTTON", PaletteId, WS_BORDER | BS_OWNERDRAW);
    // Below the other two, or it would paint over them.
    SetWindowPos(tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CColorPicker::LayOutChildren() const
{
    RECT area = Window().ClientRect();
    m_tabs.Window().Place(area);
    m_tabs.Window().Send(TCM_ADJUSTRECT, FALSE, &area);
    m_systemList.Window().Place(area);
    m_palette.Window().Place(area);
}

// Makes the grid as wide as the longest row of the system list, and returns the window's size for that.
SIZE CColorPicker::FitToContents()
{
    const ClientCanvas canvas(Window());
    const SelectedObject font(canvas, GuiFont());
    LONG widest = 0;
    for (const CSystemColor& color : SystemColors)
        widest = std::max(widest, canvas.TextSize(LabelOf(color)).cx);
    m_grid = PaletteGrid(widest + SwatchWidth(canvas, RowHeightOf(m_systemList)) + GetSystemMetrics(SM_CXVSCROLL),
                         AspectRatio(canvas));

    RECT rect = Inflated(RectAt({}, m_grid.Size()), GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
    m_tabs.Window().Send(TCM_ADJUSTRECT, TRUE, &rect);
    return SizeOf(Inflated(rect, GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)));
}

void CColorPicker::StartAt(OLE_COLOR color)
{
    const auto system = std::ranges::find(SystemColors, color, &CSystemColor::color);
    const bool isSystem = system != SystemColors.end();
    Require(m_tabs.Window().Send(TCM_SETCURSEL, isSystem ? SystemTab : PaletteTab) != -1);
    if (isSystem)
        Require(m_systemList.Window().Send(LB_SETCURSEL, system - SystemColors.begin()) != LB_ERR);
    else
        m_selectedCell = m_colors.CellFor(color);
    ShowCurrentTab();
}

void CColorPicker::ShowCurrentTab() const
{
    const bool system = m_tabs.Window().Send(TCM_GETCURSEL) == SystemTab;
    (system ? m_palette : m_systemList).Window().Show(false);
    (system ? m_systemList : m_palette).Window().Show(true);
}

void CColorPicker::Draw(const DRAWITEMSTRUCT& item) const
{
    const Canvas canvas(item.hDC);
    if (item.CtlID == PaletteId)
    {
        for (int cell = 0; cell < ColorPalette::CellCount; ++cell)
            DrawBox(canvas, m_grid.CellRect(cell), cell == m_selectedCell ? SelectedCellOutline : CellOutline,
                    m_colors[cell]);
    }
    else if (item.itemID != NoItem)
    {
        const CSystemColor& entry = SystemColors.at(item.itemData);
        DrawLabel(canvas, DrawSwatch(canvas, item.rcItem, entry.color), LabelOf(entry), item.itemState & ODS_SELECTED);
    }
}

void CColorPicker::SelectCellAt(POINT point)
{
    const std::optional<int> cell = m_grid.CellAt(point);
    if (!cell)
        return;
    for (const int changed : {m_selectedCell.value_or(*cell), *cell})
    {
        const RECT rect = m_grid.CellRect(changed);
        Require(InvalidateRect(m_palette.Window(), &rect, FALSE));
    }
    Choose(m_colors[*cell]);
    m_selectedCell = cell;
}

// The dialog takes the activation, and so closes the pop-up. It edits the custom cells in place.
void CColorPicker::DefineColorAt(POINT point)
{
    const std::optional<int> cell = m_grid.CellAt(point);
    if (!cell || *cell < ColorPalette::FirstCustom)
        return;
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Window();
    dialog.rgbResult = m_colors[*cell];
    dialog.lpCustColors = m_colors.CustomColors().data();
    dialog.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (ChooseColorA(&dialog))
        Choose(dialog.rgbResult);
}

} // namespace qv
