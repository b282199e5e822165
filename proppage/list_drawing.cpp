#include "proppage/list_drawing.h"

#include <algorithm>
#include <cstdlib>

namespace qv
{

UINT RowHeight(UINT extra) noexcept
{
    constexpr UINT minimum = 8;
    constexpr UINT pointsPerInch = 72;

    const std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)> display(
        CreateICA("Display", nullptr, nullptr, nullptr), DeleteDC);
    LOGFONTA font{};
    if (!display || !GetObjectA(GuiFont(), sizeof font, &font))
        return minimum;
    const auto scaled = static_cast<UINT>(std::abs(font.lfHeight) * GetDeviceCaps(display.get(), LOGPIXELSY));
    return std::max(minimum, scaled / pointsPerInch + extra);
}

double AspectRatio(HDC device) noexcept
{
    return static_cast<double>(GetDeviceCaps(device, LOGPIXELSX)) / GetDeviceCaps(device, LOGPIXELSY);
}

void DrawLabel(const Canvas& canvas, const RECT& rect, std::wstring_view text, bool highlighted)
{
    const SavedState saved(canvas);
    const SelectedObject font(canvas, GuiFont());
    canvas.UseColors(SystemColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW),
                     SystemColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    canvas.Fill(rect);
    canvas.Text(text, rect, RowTextFormat);
}

void DrawBox(const Canvas& canvas, const RECT& rect, COLORREF outline, COLORREF fill)
{
    const Pen pen = SolidPen(outline, 0);
    const Brush brush = Owned(CreateSolidBrush(fill));
    const SelectedObject selectedPen(canvas, pen.get());
    const SelectedObject selectedBrush(canvas, brush.get());
    Require(Rectangle(canvas, rect.left, rect.top, rect.right, rect.bottom));
}

RECT DrawSwatch(const Canvas& canvas, const RECT& row, OLE_COLOR color)
{
    const RECT swatch = RectAt(TopLeft(row), {SwatchWidth(canvas, Height(row)), Height(row)});
    DrawBox(canvas, Inflated(swatch, -1, -1), RGB(0, 0, 0), TranslateColor(color));
    return {swatch.right, row.top, row.right, row.bottom};
}

} // namespace qv
