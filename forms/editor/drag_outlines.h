#pragma once

#include "platform/window/window_ref.h"

#include <vector>

namespace qv::AxFormEditor
{

// The inverted outlines that follow the mouse, drawn over a window and its children alike.
class DragOutlines
{
public:
    bool IsActive() const noexcept { return m_surface != nullptr; }

    // Starts with that many outlines, all empty.
    void Begin(WindowRef surface, size_t count);
    void Draw(size_t index, const RECT& outline);

    // Erases the outlines and returns them. One that was never drawn is all zero.
    std::vector<RECT> End() noexcept;

private:
    WindowRef m_surface;
    std::vector<RECT> m_outlines;
};

} // namespace qv::AxFormEditor
