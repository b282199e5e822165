#include "proppage/color_palette.h"

#include <algorithm>

namespace qv
{
namespace
{

constexpr COLORREF Unused = 0xFFFFFF;

constexpr COLORREF FixedColors[ColorPalette::FirstCustom] = {
    0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF, //
    0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF, //
    0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, //
    0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0, //
    0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080, //
    0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040,
};

constexpr int Side = ColorPalette::Side;
constexpr int Gap = 2;
constexpr int AllGaps = (Side + 1) * Gap;

} // namespace

ColorPalette::ColorPalette() noexcept
{
    m_colors.fill(Unused);
    std::ranges::copy(FixedColors, m_colors.begin());
}

std::optional<int> ColorPalette::CellFor(COLORREF color) noexcept
{
    auto cell = std::ranges::find(m_colors, color);
    if (cell == m_colors.end())
        cell = std::find(m_colors.begin() + FirstCustom, m_colors.end(), Unused);
    if (cell == m_colors.end())
        return std::nullopt;
    *cell = color;
    return static_cast<int>(cell - m_colors.begin());
}

PaletteGrid::PaletteGrid(int width, double aspectRatio) noexcept
{
    m_cell.cx = std::max(width - AllGaps, Side) / Side + 1;
    m_cell.cy = std::max(1, static_cast<int>(m_cell.cx / aspectRatio));
}

SIZE PaletteGrid::Size() const noexcept
{
    return {Side * m_cell.cx + AllGaps, Side * m_cell.cy + AllGaps};
}

RECT PaletteGrid::CellRect(int cell) const noexcept
{
    return RectAt({(m_cell.cx + Gap) * (cell % Side) + Gap, (m_cell.cy + Gap) * (cell / Side) + Gap}, m_cell);
}

std::optional<int> PaletteGrid::CellAt(POINT point) const noexcept
{
    for (int cell = 0; cell < ColorPalette::CellCount; ++cell)
    {
        if (const RECT rect = CellRect(cell); PtInRect(&rect, point))
            return cell;
    }
    return std::nullopt;
}

} // namespace qv
