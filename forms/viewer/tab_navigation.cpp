#include "forms/viewer/tab_navigation.h"

namespace qv::AxFormViewer
{
namespace
{

// Goes round once, so the item that has the focus is the last candidate.
void MoveFocus(const ItemList& items, bool backwards)
{
    const size_t count = items.Count();
    size_t index = items.IndexOfFocused().value_or(backwards ? 0 : count - 1);
    for (size_t tried = 0; tried < count; ++tried)
    {
        index = (backwards ? index + count - 1 : index + 1) % count;
        if (!(items[index].MiscStatus() & NeverFocused))
        {
            SetFocus(items[index].Host().Window());
            return;
        }
    }
}

} // namespace

std::optional<HRESULT> TranslateForItems(const ItemList& items, MSG& message)
{
    if (const auto focused = items.IndexOfFocused())
    {
        const auto active = items[*focused].Host().Control<IOleInPlaceActiveObject>();
        Require(active);
        if (const HRESULT result = active->TranslateAccelerator(&message); result != S_FALSE)
            return result;
    }
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return std::nullopt;
    MoveFocus(items, GetKeyState(VK_SHIFT) < 0);
    return S_OK;
}

} // namespace qv::AxFormViewer
