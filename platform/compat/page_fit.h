#pragma once

#include "platform/window/subclass.h"

namespace qv
{

// Makes up for a property frame that gives a page all of a window, and then shrinks that window
// without calling IPropertyPage::Move, which cuts off the page's right and bottom edges.
//
// A frame that does move the page has the last word, and so sees no difference.
class PageFit final : private Subclass
{
public:
    // For a page's dialog that has just been placed, until Detach.
    void Watch(WindowRef dialog)
    {
        m_dialog = dialog;
        const WindowRef parent = GetParent(dialog);
        if (dialog.RectIn(parent) == parent.ClientRect())
            Attach(parent);
    }

    using Subclass::Detach;

private:
    Reply OnMessage(const Message& message) override
    {
        if (message.id == WM_SIZE)
        {
            const RECT area = Window().ClientRect();
            if (!IsRectEmpty(&area) && !LiesInside(m_dialog.RectIn(Window()), area))
                m_dialog.Place(area);
        }
        return Unhandled;
    }

    WindowRef m_dialog;
};

} // namespace qv
