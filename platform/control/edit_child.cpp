#include "platform/control/edit_child.h"

#include "platform/com/module.h"
#include "platform/window/canvas.h"

namespace qv
{

HRESULT KeepKey(WindowRef window, const MSG& key) noexcept
{
    window.Send(key.message, key.wParam, key.lParam);
    return S_OK;
}

HRESULT InsertTab(WindowRef edit) noexcept
{
    // The window itself lets EM_REPLACESEL through regardless.
    if (!(edit.Style() & ES_READONLY))
        edit.Send(EM_REPLACESEL, TRUE, "\t");
    return S_OK;
}

Reply LeaveDialogKeys(const Message& message, WindowRef edit) noexcept
{
    if (message.id != WM_GETDLGCODE || !message.lParam)
        return Unhandled;
    const MSG& key = message.Data<MSG>();
    if (key.message != WM_KEYDOWN || (key.wParam != VK_ESCAPE && key.wParam != VK_TAB))
        return Unhandled;
    // Asked without the key, the window says what it wants in general and stays out of dialog mode.
    return edit.Send(WM_GETDLGCODE, message.wParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
}

void EditKeys::Load()
{
    m_accelerators = Module::AcceleratorTable(m_table.resource);
}

std::optional<HRESULT> EditKeys::Translate(MSG& key, WindowRef field, HWND control) const noexcept
{
    if (IsNavigationKey(key.wParam) || key.wParam == VK_DELETE)
        return KeepKey(field, key);
    return TranslateAcceleratorA(control, m_accelerators, &key) ? std::optional(S_OK) : std::nullopt;
}

Reply EditKeys::Perform(const Message& message, WindowRef field) const noexcept
{
    const std::pair<UINT, UINT> actions[] = {
        {m_table.cut, WM_CUT}, {m_table.copy, WM_COPY}, {m_table.paste, WM_PASTE}, {m_table.undo, WM_UNDO}};
    for (const auto& [command, action] : actions)
    {
        if (message.id == WM_COMMAND && message.Command() == command)
        {
            field.Send(action);
            return 0;
        }
    }
    return Unhandled;
}

Reply ColorChild(const Message& message, OLE_COLOR back, OLE_COLOR fore, HBRUSH background) noexcept
{
    const auto dc = reinterpret_cast<HDC>(message.wParam);
    if (!background || FAILED(NoThrow([&] { Canvas(dc).UseColors(back, fore); })))
        return Unhandled;
    return reinterpret_cast<LRESULT>(background);
}

} // namespace qv
