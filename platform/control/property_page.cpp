#include "platform/control/property_page.h"

#include "platform/com/values.h"

namespace qv
{

HRESULT PropertyPage::SetPageSite(IPropertyPageSite* site)
{
    if (site && m_site)
        return E_UNEXPECTED;
    m_site = site;
    return S_OK;
}

HRESULT PropertyPage::Activate(HWND parent, LPCRECT rect, BOOL)
{
    if (!rect)
        return E_POINTER;
    if (Window())
        return E_UNEXPECTED;
    if (!CreateModeless(parent))
        return E_FAIL;
    Window().SetExStyle(WS_EX_CONTROLPARENT, true);
    return Move(rect);
}

HRESULT PropertyPage::Deactivate()
{
    if (Window())
        DestroyWindow(Window());
    return S_OK;
}

HRESULT PropertyPage::GetPageInfo(PROPPAGEINFO* info)
{
    if (FAILED(CopyOut(info, PROPPAGEINFO{})))
        return E_POINTER;
    return NoThrow([&] {
        info->cb = sizeof *info;
        info->size = TemplateSize();
        info->pszTitle = TaskString(Module::String(m_resources.title));
        info->pszDocString = TaskString(Module::String(m_resources.docString));
        info->pszHelpFile = TaskString(Module::String(m_resources.helpFile));
    });
}

HRESULT PropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
    if (count != 0 && !objects)
        return E_POINTER;
    return NoThrow([&] { std::vector<ComPtr<IUnknown>>(objects, objects + count).swap(m_objects); });
}

HRESULT PropertyPage::Show(UINT command)
{
    if (!Window())
        return E_UNEXPECTED;
    ShowWindow(Window(), static_cast<int>(command));
    return S_OK;
}

HRESULT PropertyPage::Move(LPCRECT rect)
{
    if (!Window())
        return E_UNEXPECTED;
    if (!rect)
        return E_POINTER;
    Window().Place(*rect);
    return S_OK;
}

HRESULT PropertyPage::TranslateAccelerator(MSG* message)
{
    if (!message)
        return E_POINTER;
    const bool isInput = (message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST) ||
                         (message->message >= WM_MOUSEFIRST && message->message <= WM_MOUSELAST);
    return isInput && Window() && IsDialogMessageA(Window(), message) ? S_OK : S_FALSE;
}

Reply PropertyPage::OnMessage(const Message& message)
{
    if (message.id != WM_STYLECHANGING || static_cast<int>(message.wParam) != GWL_EXSTYLE)
        return Unhandled;
    message.Data<STYLESTRUCT>().styleNew |= WS_EX_CONTROLPARENT;
    return 0;
}

void PropertyPage::SetDirty(bool dirty)
{
    const ComPtr<IPropertyPageSite> site = m_site;
    if (!std::exchange(m_dirty, dirty) && dirty && site)
        site->OnStatusChange(PROPPAGESTATUS_DIRTY);
}

} // namespace qv
