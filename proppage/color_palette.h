#pragma once

#include "platform/window/geometry.h"

#include <array>
#include <optional>
#include <span>

namespace qv
{

using CPaletteColor = COLORREF;

// The colours of the palette's cells: six rows of fixed ones, then two rows for the user's own.
class ColorPalette
{
public:
    static constexpr int Side = 8;
    static constexpr int CellCount = Side * Side;
    static constexpr int CustomCount = 2 * Side;
    static constexpr int FirstCustom = CellCount - CustomCount;

    ColorPalette() noexcept;

    CPaletteColor operator[](int cell) const noexcept { return m_colors[cell]; }
    std::span<CPaletteColor, CustomCount> CustomColors() noexcept { return std::span(m_colors).last<CustomCount>(); }

    // The cell that holds the colour. Without one, the first unused custom cell takes it, if there is any.
    std::optional<int> CellFor(COLORREF color) noexcept;

private:
    std::array<CPaletteColor, CellCount> m_colors;
};

// Where those cells are, in the palette's client coordinates.
class PaletteGrid
{
public:
    PaletteGrid() noexcept = default;
    // A grid just wider than `width`, of cells that look square.
    PaletteGrid(int width, double aspectRatio) noexcept;

    SIZE Size() const noexcept;
    RECT CellRect(int cell) const noexcept;
    std::optional<int> CellAt(POINT point) const noexcept;

private:
    SIZE m_cell{};
};

} // namespace qv
