#pragma once

#include "platform/window/geometry.h"
#include "proppage/property_info.h"

// One row of the page's list.
namespace qv
{

inline constexpr int GridLineWidth = 1;

// The two halves leave a grid line between them and below them. The button lies over the value's end.
struct RowLayout
{
    explicit RowLayout(const RECT& row) noexcept;

    RECT name;
    RECT value;
    RECT button;
};

// All of it or, when it throws, nothing.
void DrawPropertyRow(HDC target, const RECT& row, const CPropertyInfo& property, bool selected);

} // namespace qv
