#include "forms/editor/layout.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>

namespace qv::AxFormEditor
{
namespace
{

template <class Change>
Rects Each(std::span<const RECT> items, Change change)
{
    Rects changed(items.size());
    std::ranges::transform(items, changed.begin(), change);
    return changed;
}

Rects AllMoved(std::span<const RECT> items, LONG dx, LONG dy)
{
    return Each(items, [&](const RECT& item) { return Moved(item, dx, dy); });
}

std::int64_t Area(SIZE size)
{
    return std::int64_t{size.cx} * size.cy;
}

// The size that beats all the others, and `start`.
template <class Beats>
Rects SizedTo(std::span<const RECT> items, Axes axes, const RECT& form, SIZE start, Beats beats)
{
    SIZE bySides = start;
    SIZE byArea = start;
    for (const RECT& item : items)
    {
        bySides = {std::min(bySides.cx, Width(item), beats), std::min(bySides.cy, Height(item), beats)};
        if (beats(Area(SizeOf(item)), Area(byArea)))
            byArea = SizeOf(item);
    }
    return Each(items, [&](const RECT& item) {
        const SIZE size = axes == Axes::Horizontal ? SIZE{bySides.cx, Height(item)}
                          : axes == Axes::Vertical ? SIZE{Width(item), bySides.cy}
                                                   : byArea;
        return Clamped(RectAt(TopLeft(item), size), form);
    });
}

Rects Spaced(std::span<const RECT> items, LONG RECT::*edge, const RECT& form)
{
    Rects spaced(items.begin(), items.end());
    std::vector<RECT*> sorted(spaced.size());
    std::iota(sorted.begin(), sorted.end(), spaced.data());
    std::ranges::stable_sort(sorted, {}, edge);

    for (size_t index = 1; index + 1 < sorted.size(); ++index)
    {
        const double first = sorted.front()->*edge;
        const double step = (sorted.back()->*edge - first) / static_cast<double>(sorted.size() - 1);
        RECT& item = *sorted[index];
        const LONG shift = static_cast<LONG>(first + step * static_cast<double>(index)) - item.*edge;
        const RECT shifted = edge == &RECT::left ? Moved(item, shift, 0) : Moved(item, 0, shift);
        item = RectAt(TopLeft(Clamped(shifted, form)), SizeOf(item));
    }
    return spaced;
}

} // namespace

Rects Nudged(std::span<const RECT> items, Edge towards, const RECT& form)
{
    const RECT block = BoundingRect(items);
    const LONG dx = (towards == Edge::Right) - (towards == Edge::Left);
    const LONG dy = (towards == Edge::Bottom) - (towards == Edge::Top);
    const RECT target = Clamped(Moved(block, dx, dy), form);
    return AllMoved(items, target.left - block.left, target.top - block.top);
}

Rects Aligned(std::span<const RECT> items, Edge edge)
{
    const RECT block = BoundingRect(items);
    return Each(items, [&](const RECT& item) {
        switch (edge)
        {
        case Edge::Left:
            return Moved(item, block.left - item.left, 0);
        case Edge::Right:
            return Moved(item, block.right - item.right, 0);
        case Edge::Top:
            return Moved(item, 0, block.top - item.top);
        default:
            return Moved(item, 0, block.bottom - item.bottom);
        }
    });
}

Rects CenteredInForm(std::span<const RECT> items, Axes axes, const RECT& form)
{
    const RECT block = BoundingRect(items);
    const LONG dx = (Width(form) - Width(block)) / 2 - block.left;
    const LONG dy = (Height(form) - Height(block)) / 2 - block.top;
    return AllMoved(items, axes == Axes::Vertical ? 0 : dx, axes == Axes::Horizontal ? 0 : dy);
}

Rects SizedToLargest(std::span<const RECT> items, Axes axes, const RECT& form)
{
    return SizedTo(items, axes, form, {}, std::greater());
}

Rects SizedToSmallest(std::span<const RECT> items, Axes axes, const RECT& form)
{
    return SizedTo(items, axes, form, SizeOf(form), std::less());
}

Rects SpacedHorizontally(std::span<const RECT> items, const RECT& form)
{
    return Spaced(items, &RECT::left, form);
}

Rects SpacedVertically(std::span<const RECT> items, const RECT& form)
{
    return Spaced(items, &RECT::top, form);
}

} // namespace qv::AxFormEditor
