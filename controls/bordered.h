#pragma once

#include "controls/control_frame.h"
#include "controls/layout.h"

namespace qv
{

// A control without a child window, which draws a border and its content off screen.
template <class Interface>
class Bordered : public PackControl<Interface>
{
public:
    STDMETHODIMP get_BorderStyle(qvcpBorderStyle* style) override { return CopyOut(style, BorderStyle); }
    STDMETHODIMP put_BorderStyle(qvcpBorderStyle style) override
    {
        return this->SetProperty(DISPID_BORDERSTYLE, BorderStyle, style,
                                 Within(qvcpBorderStyleNone, qvcpBorderStyleBump));
    }

protected:
    using PackControl<Interface>::PackControl;

    // Paints every pixel of the area. If it throws, nothing is shown.
    virtual void PaintContent(const Canvas& canvas, const RECT& area) const = 0;

private:
    HRESULT OnDraw(const Canvas& target, const RECT& bounds) override
    {
        return ComBoundary([&] {
            const auto canvas =
                FailingWith(E_FAIL, [&] { return OffScreenCanvas(target, target.VisiblePart(bounds)); });
            {
                const SavedState saved(canvas);
                PaintContent(canvas, PaintBorder(canvas, bounds));
            }
            FailingWith(E_FAIL, [&] { canvas.Present(); });
        });
    }

    // Returns what is left for the content.
    RECT PaintBorder(const Canvas& canvas, RECT bounds) const
    {
        constexpr UINT edges[] = {0, EDGE_SUNKEN, EDGE_RAISED, EDGE_ETCHED, EDGE_BUMP};
        constexpr LONG edgeWidth = 2;
        if (BorderStyle == qvcpBorderStyleNone)
            return bounds;
        Require(DrawEdge(canvas, &bounds, edges[BorderStyle], BF_RECT));
        return Inset(bounds, edgeWidth);
    }

    Reply OnMessage(const Message& message) override
    {
        return message.id == WM_ERASEBKGND ? TRUE : PackControl<Interface>::OnMessage(message);
    }

    qvcpBorderStyle BorderStyle = qvcpBorderStyleNone;
};

} // namespace qv
