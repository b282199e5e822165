#pragma once

#include "platform/com/stock_types.h"

namespace qv
{

// Makes up for a property frame that is a property sheet and forgets to connect the two: its Apply
// button stays disabled, and neither that nor OK reaches IPropertyPage::Apply.
//
// The link listens to the window that the page was put into. It applies the page only when a sheet
// has asked that window to apply and the window has not called the page, so a frame that does its
// job, or is no sheet at all, sees no difference.
class PropertySheetLink
{
public:
    // The link is a member of the page.
    explicit PropertySheetLink(IPropertyPage& page) noexcept : m_page(page) {}
    PropertySheetLink(const PropertySheetLink&) = delete;
    ~PropertySheetLink() { Detach(); }

    void Attach(HWND pageParent) noexcept;
    void Detach() noexcept;

    // The page reports both: that the user has changed it, and that its Apply was called.
    void OnPageChanged() const noexcept;
    void OnApplyCalled() noexcept { m_applyCalled = true; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR link, DWORD_PTR);

    IPropertyPage& m_page;
    HWND m_pageParent = nullptr;
    // Null until a sheet has made itself known.
    HWND m_sheet = nullptr;
    bool m_applyCalled = false;
};

} // namespace qv
