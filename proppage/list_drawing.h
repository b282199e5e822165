#pragma once

#include "platform/window/canvas.h"

// What the owner-drawn lists of the page and of its pop-ups have in common.
namespace qv
{

inline constexpr UINT RowTextFormat = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

// The item of a WM_DRAWITEM that only asks an empty list to show its focus.
inline constexpr UINT NoItem = static_cast<UINT>(-1);

inline HGDIOBJ GuiFont() noexcept
{
    return GetStockObject(DEFAULT_GUI_FONT);
}

// For one line in that font, and `extra` pixels.
UINT RowHeight(UINT extra = 0) noexcept;

// How much wider than high, in pixels, a square is on the device.
double AspectRatio(HDC device) noexcept;

inline int SwatchWidth(HDC device, int height) noexcept
{
    return static_cast<int>(height * AspectRatio(device));
}

// Fills the rectangle and writes the text at its left edge.
void DrawLabel(const Canvas& canvas, const RECT& rect, std::wstring_view text, bool highlighted);

void DrawBox(const Canvas& canvas, const RECT& rect, COLORREF outline, COLORREF fill);

// Draws a square of the colour at the left end of the row and returns the rest of the row.
RECT DrawSwatch(const Canvas& canvas, const RECT& row, OLE_COLOR color);

} // namespace qv
