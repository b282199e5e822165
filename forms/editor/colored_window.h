#pragma once

#include "forms/foundation/ax_window.h"
#include "platform/window/canvas.h"

namespace qv
{

// A window that paints itself in a pair of colours, which it keeps with or without a window.
class ColoredWindow : public WindowObject
{
public:
    FormColors GetColors() const noexcept { return m_colors; }
    void SetColors(FormColors colors) noexcept;

protected:
    explicit ColoredWindow(FormColors colors) noexcept : m_colors(colors) {}

    // The canvas has the pair as its background and text colours. With an invalid one nothing is painted.
    virtual void OnPaint(const Canvas& canvas) const = 0;

    Reply OnMessage(const Message& message) override;

    // Stores a value that shows, and repaints only if it is a new one.
    template <class Value>
    void SetShown(Value& member, const Value& value) const noexcept
    {
        if (std::exchange(member, value) != value)
            Window().Invalidate();
    }

private:
    FormColors m_colors;
};

} // namespace qv
