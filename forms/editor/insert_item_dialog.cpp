#include "forms/editor/insert_item_dialog.h"

#include "forms/foundation/owned_ptr.h"
#include "forms/resources/resource.h"
#include "platform/compat/control_classes.h"
#include "platform/window/code_page.h"

#include <algorithm>

namespace qv
{
namespace
{

// In pixels: how far long names can be scrolled sideways.
constexpr WPARAM ListExtent = 512;

// Nothing when the class has no name to show or none to be created by.
std::optional<CInsertableItem> Described(REFCLSID classId)
{
    LPOLESTR name = nullptr;
    if (FAILED(OleRegGetUserType(classId, USERCLASSTYPE_FULL, &name)))
        return std::nullopt;
    const OwnedTaskMemory<wchar_t> ownedName(name);
    LPOLESTR progId = nullptr;
    if (FAILED(ProgIDFromCLSID(classId, &progId)))
        return std::nullopt;
    const OwnedTaskMemory<wchar_t> ownedProgId(progId);
    return CInsertableItem{name, progId};
}

std::vector<CInsertableItem> InsertableItems()
{
    std::vector<CInsertableItem> items;
    for (const CLSID& classId : ControlClasses())
    {
        if (auto item = Described(classId))
            items.push_back(std::move(*item));
    }
    std::ranges::sort(items, [](const auto& a, const auto& b) { return _wcsicmp(a.name.c_str(), b.name.c_str()) < 0; });
    return items;
}

} // namespace

std::optional<std::wstring> CInsertItemDlg::Choose()
{
    CInsertItemDlg dialog;
    if (dialog.DoModal(GetActiveWindow()) != IDOK)
        return std::nullopt;
    return dialog.m_chosen;
}

CInsertItemDlg::CInsertItemDlg() noexcept : Dialog(IDD_INSERT_ITEM) {}

Reply CInsertItemDlg::OnMessage(const Message& message)
{
    if (message.id == WM_INITDIALOG)
    {
        // After a failure the dialog opens all the same, with the rows that it has.
        NoThrow([&] { OnInitDialog(); });
        return TRUE;
    }
    if (message.id == WM_COMMAND && message.Command() == IDC_INSERTABLE_ITEMS)
    {
        OnListNotification(message.Notification());
        return 0;
    }
    return EndOnOkOrCancel(message);
}

void CInsertItemDlg::OnInitDialog()
{
    const WindowRef list = Item(IDC_INSERTABLE_ITEMS);
    m_items = InsertableItems();
    for (const CInsertableItem& item : m_items)
        Require(list.Send(LB_ADDSTRING, 0, ToAnsi(item.name).c_str()) >= 0);
    CenterWindow();
    list.Send(LB_SETHORIZONTALEXTENT, ListExtent);
}

void CInsertItemDlg::OnListNotification(UINT notification)
{
    if (notification == LBN_DBLCLK)
    {
        EndDialog(Window(), IDOK);
    }
    else if (notification == LBN_SELCHANGE)
    {
        if (const LRESULT row = Item(IDC_INSERTABLE_ITEMS).Send(LB_GETCURSEL); row != LB_ERR)
            m_chosen = m_items.at(row).progId;
    }
}

} // namespace qv
