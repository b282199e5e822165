#include "platform/control/edit_child.h"

#include "platform/window/canvas.h"

namespace qv
{

std::optional<HRESULT> TranslateEditKey(MSG& key, WindowRef edit, WindowRef control, HACCEL accelerators) noexcept
{
    if (IsNavigationKey(key.wParam) || key.wParam == VK_DELETE)
        edit.Send(key.message, key.wParam, key.lParam);
    else if (!TranslateAcceleratorA(control, accelerators, &key))
        return std::nullopt;
    return S_OK;
}

Reply ColorChild(const Message& message, OLE_COLOR back, OLE_COLOR fore, HBRUSH background) noexcept
{
    const auto dc = reinterpret_cast<HDC>(message.wParam);
    if (!background || FAILED(NoThrow([&] { Canvas(dc).UseColors(back, fore); })))
        return Unhandled;
    return reinterpret_cast<LRESULT>(background);
}

} // namespace qv
