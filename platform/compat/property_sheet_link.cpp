#include "platform/compat/property_sheet_link.h"

#include "platform/com/com_ptr.h"

#include <commctrl.h>

namespace qv
{

void PropertySheetLink::Attach(HWND pageParent) noexcept
{
    Detach();
    // Not our own Subclass: the window is someone else's, may hold several pages, and must stay Unicode.
    if (SetWindowSubclass(pageParent, Procedure, reinterpret_cast<UINT_PTR>(this), 0))
        m_pageParent = pageParent;
}

void PropertySheetLink::Detach() noexcept
{
    m_sheet = nullptr;
    if (const HWND window = std::exchange(m_pageParent, nullptr))
        RemoveWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this));
}

void PropertySheetLink::OnPageChanged() const noexcept
{
    if (m_sheet)
        PropSheet_Changed(m_sheet, m_pageParent);
}

LRESULT PropertySheetLink::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR link, DWORD_PTR)
{
    auto& self = *reinterpret_cast<PropertySheetLink*>(link);
    const auto* const notice = id == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (notice && notice->code == PSN_SETACTIVE)
        self.m_sheet = notice->hwndFrom;
    if (!notice || notice->code != PSN_APPLY)
        return DefSubclassProc(window, id, wParam, lParam);

    const ComPtr<IPropertyPage> page = &self.m_page;
    self.m_applyCalled = false;
    const LRESULT verdict = DefSubclassProc(window, id, wParam, lParam);
    if (verdict != PSNRET_NOERROR || self.m_applyCalled || page->IsPageDirty() != S_OK)
        return verdict;
    // A refusal keeps the frame open, at this page.
    return SUCCEEDED(page->Apply()) ? PSNRET_NOERROR : PSNRET_INVALID;
}

} // namespace qv
