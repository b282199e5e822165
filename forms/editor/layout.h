#pragma once

#include "platform/window/geometry.h"

#include <functional>
#include <span>
#include <vector>

// The layout commands as arithmetic. Each takes the rectangles of the selected items, in tab order,
// and returns their new ones in the same order. `form` is the form's client rectangle.
namespace qv::AxFormEditor
{

using Rects = std::vector<RECT>;
using Arrangement = std::function<Rects(std::span<const RECT> items, const RECT& form)>;

enum class Edge
{
    Left,
    Right,
    Top,
    Bottom
};

enum class Axes
{
    Horizontal,
    Vertical,
    Both
};

// One pixel towards that edge of the form, as a block that stops there.
Rects Nudged(std::span<const RECT> items, Edge towards, const RECT& form);

// Each item's edge on that edge of the block.
Rects Aligned(std::span<const RECT> items, Edge edge);

// As a block.
Rects CenteredInForm(std::span<const RECT> items, Axes axes, const RECT& form);

// The largest (smallest) width or height. For both it is the shape of the item with the largest
// (smallest) area, the first of several.
Rects SizedToLargest(std::span<const RECT> items, Axes axes, const RECT& form);
Rects SizedToSmallest(std::span<const RECT> items, Axes axes, const RECT& form);

// Spread the left (top) edges evenly between the outermost two, which stay put.
Rects SpacedHorizontally(std::span<const RECT> items, const RECT& form);
Rects SpacedVertically(std::span<const RECT> items, const RECT& form);

} // namespace qv::AxFormEditor
