#include "proppage/property_row.h"

#include "proppage/list_drawing.h"
#include "proppage/value_text.h"

namespace qv
{
namespace
{

void DrawValue(const Canvas& canvas, RECT rect, const CPropertyInfo& property)
{
    if (property.Kind() == EditorKind::Color && property.IsKnown())
    {
        canvas.Fill(rect, SystemColor(COLOR_WINDOW));
        rect = DrawSwatch(canvas, rect, property.Value().ulVal);
    }
    DrawLabel(canvas, rect, ValueText(property, canvas), false);
}

void DrawButton(const Canvas& canvas, RECT rect, const CPropertyInfo& property)
{
    const SelectedObject font(canvas, GuiFont());
    canvas.UseColors(SystemColor(COLOR_BTNFACE), SystemColor(COLOR_BTNTEXT));
    if (property.Kind() == EditorKind::Font || property.Kind() == EditorKind::Picture)
    {
        Require(DrawFrameControl(canvas, &rect, DFC_BUTTON, DFCS_BUTTONPUSH));
        SetBkMode(canvas, TRANSPARENT);
        canvas.Text("...", rect, RowTextFormat | DT_CENTER);
    }
    else
    {
        Require(DrawFrameControl(canvas, &rect, DFC_SCROLL, DFCS_SCROLLDOWN));
    }
}

} // namespace

RowLayout::RowLayout(const RECT& row) noexcept
    : name{row.left, row.top, row.left + Width(row) / 2, row.bottom - GridLineWidth}, value{name.right + GridLineWidth,
                                                                                            row.top, row.right,
                                                                                            name.bottom},
      button{row.right - GetSystemMetrics(SM_CXVSCROLL), row.top, row.right, row.bottom}
{}

void DrawPropertyRow(HDC target, const RECT& row, const CPropertyInfo& property, bool selected)
{
    const OffScreenCanvas canvas(target, row);
    const RowLayout layout(row);
    // What the two halves leave of this is the grid.
    canvas.Fill(row, SystemColor(COLOR_BTNFACE));
    DrawLabel(canvas, layout.name, property.Name(), selected);
    DrawValue(canvas, layout.value, property);
    if (selected && !property.IsFreeText())
        DrawButton(canvas, layout.button, property);
    canvas.Present();
}

} // namespace qv
