/*
 * Checks the link that lets a property page work in a sheet whose frame may or may not call the
 * page's Apply. The sheet passes its window to the link when the dialog is initialized, and the
 * page reports its changes and each Apply to the link. Pressing real buttons must then apply a
 * changed page exactly once. The page has to outlive the sheet, whose destructor detaches the
 * link.
 */
#include "platform/compat/property_sheet_link.h"

#include "platform/control/property_page.h"
#include "tests/support/container.h"

#include <commctrl.h>

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

class CountingPage : public PropertyPage
{
public:
    CountingPage() : PropertyPage({}) {}

    STDMETHODIMP Apply() override
    {
        // Reported on each call, whoever makes it, so that the link can know when the frame has
        // already applied the page.
        link.OnApplyCalled();
        ++applied;
        // A refused page stays dirty, while an applied one becomes clean.
        SetDirty(refuses);
        return refuses ? E_UNEXPECTED : S_OK;
    }

    void Change()
    {
        SetDirty(true);
        link.OnPageChanged();
    }

    PropertySheetLink link{*this};
    int applied = 0;
    bool refuses = false;
};

// A property sheet around the page, which either calls its Apply or forgets to.
class Sheet
{
public:
    Sheet(CountingPage& page, bool callsApply) : m_page(page), m_callsApply(callsApply)
    {
        PROPSHEETPAGEA tab{};
        tab.dwSize = sizeof tab;
        tab.dwFlags = PSP_DLGINDIRECT;
        tab.pResource = &m_template.header;
        tab.pfnDlgProc = Procedure;
        // The dialog procedure finds its sheet through this pointer, so a Sheet must stay at its
        // address while the window exists.
        tab.lParam = reinterpret_cast<LPARAM>(this);

        PROPSHEETHEADERA header{};
        header.dwSize = sizeof header;
        // A modeless sheet makes PropertySheetA return at once with the window, so the test can go
        // on to press buttons.
        header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS;
        header.pszCaption = "Sheet";
        header.nPages = 1;
        header.ppsp = &tab;
        m_window = reinterpret_cast<HWND>(PropertySheetA(&header));
    }

    ~Sheet()
    {
        // Detached while the window still exists, as the link belongs to the page and lives on
        // after it.
        m_page.link.Detach();
        DestroyWindow(m_window);
    }

    void Press(int button) const { m_window.Send(PSM_PRESSBUTTON, button); }
    // Once OK or Cancel has ended a modeless sheet, it reports no current page, although its
    // window remains until it is destroyed.
    bool IsOpen() const { return PropSheet_GetCurrentPageHwnd(m_window) != nullptr; }
    bool OffersApply() const { return IsWindowEnabled(FindDescendant(m_window, "&Apply")); }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT id, WPARAM, LPARAM lParam)
    {
        // The pointer is stored with the first message that brings it. Earlier messages find null,
        // which is harmless because the sheet is used only for WM_INITDIALOG and PSN_APPLY.
        if (id == WM_INITDIALOG)
            SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
        auto* const sheet = reinterpret_cast<Sheet*>(GetWindowLongPtrA(window, DWLP_USER));
        if (id == WM_INITDIALOG)
            sheet->m_page.link.Attach(window);
        // The result is dropped, as by a frame that takes no notice of a refusal, so the sheet
        // closes anyway.
        if (id == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == PSN_APPLY && sheet->m_callsApply)
            sheet->m_page.Apply();
        return FALSE;
    }

    // A dialog template must be aligned to a DWORD, with the menu, class and title following the
    // header directly. Three zero words mean no menu, the standard class and no title.
    struct alignas(DWORD)
    {
        DLGTEMPLATE header{WS_CHILD, 0, 0, 0, 0, 200, 50};
        WORD menuClassAndTitle[3] = {};
    } m_template;

    CountingPage& m_page;
    bool m_callsApply;
    WindowRef m_window;
};

TEST(PropertySheetLink, AppliesAChangedPageOnceWhetherOrNotTheFrameDoes)
{
    for (const bool frameCallsApply : {false, true})
    {
        for (const auto& [button, times] : {std::pair{PSBTN_OK, 1}, {PSBTN_APPLYNOW, 1}, {PSBTN_CANCEL, 0}})
        {
            SCOPED_TRACE(testing::Message() << "frame calls Apply " << frameCallsApply << ", button " << button);
            const auto page = MakeObject<CountingPage>();
            const Sheet sheet(*page, frameCallsApply);
            EXPECT_FALSE(sheet.OffersApply());
            page->Change();
            EXPECT_TRUE(sheet.OffersApply());
            sheet.Press(button);
            EXPECT_EQ(page->applied, times);
        }
    }
}

TEST(PropertySheetLink, LeavesAnUnchangedPageAlone)
{
    const auto page = MakeObject<CountingPage>();
    // The temporary sheet lasts until the end of the statement, so it is closed and detached
    // before the check.
    Sheet(*page, false).Press(PSBTN_OK);
    EXPECT_EQ(page->applied, 0);
}

TEST(PropertySheetLink, ARefusalKeepsTheSheetOpenUnlessTheFrameHasItsOwnWay)
{
    for (const bool frameCallsApply : {false, true})
    {
        const auto page = MakeObject<CountingPage>();
        const Sheet sheet(*page, frameCallsApply);
        page->refuses = true;
        page->Change();
        sheet.Press(PSBTN_OK);
        EXPECT_EQ(page->applied, 1);
        // Stays open when the link did the applying and could pass the refusal on, and closes when
        // the frame itself called Apply.
        EXPECT_EQ(sheet.IsOpen(), !frameCallsApply);
    }
}

} // namespace
} // namespace qv::test
