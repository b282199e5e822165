#pragma once

#include "forms/editor/colored_window.h"

namespace qv
{

// A small box with a number, over the top-left corner of another window.
class CTabNumber final : public ColoredWindow
{
public:
    CTabNumber() noexcept : ColoredWindow({SystemColor(COLOR_HIGHLIGHT), SystemColor(COLOR_HIGHLIGHTTEXT)}) {}

    // The box has room for any number with as many digits as `widestNumber`.
    bool Create(HWND parent, HWND owner, LONG widestNumber);

    // Follows the owner. Does nothing without a window.
    void UpdatePosition() const;

    // The number is kept with or without a window.
    LONG GetNumber() const noexcept { return Number; }
    void SetNumber(LONG number) noexcept { SetShown(Number, number); }

private:
    void OnPaint(const Canvas& canvas) const override;

    WindowRef Owner;
    LONG Number = 0;
};

} // namespace qv
