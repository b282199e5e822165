#pragma once

#include "forms/editor/colored_window.h"

namespace qv
{

// The window of the form being designed: its size, its colours and its grid. It is disabled, so that
// the mouse reaches the editor's window instead.
class CEditableForm final : public ColoredWindow
{
public:
    CEditableForm() noexcept : ColoredWindow({SystemColor(COLOR_BTNFACE), SystemColor(COLOR_BTNTEXT)}) {}

    bool Create(HWND parent, POINT corner) noexcept;

    SIZE GetSize() const noexcept { return m_size; }
    void SetSize(SIZE size) noexcept;

    // Both steps are at least 1.
    SIZE GetGridSize() const noexcept { return m_grid; }
    void SetGridSize(SIZE grid) noexcept { SetShown(m_grid, grid); }

    bool GetGridVisible() const noexcept { return GridVisible; }
    void SetGridVisible(bool visible) noexcept { SetShown(GridVisible, visible); }

private:
    void OnPaint(const Canvas& canvas) const override;
    void DrawGrid(const Canvas& canvas, const RECT& area) const;

    SIZE m_size{250, 200};
    SIZE m_grid{8, 8};
    bool GridVisible = true;
};

} // namespace qv
