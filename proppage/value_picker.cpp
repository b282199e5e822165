#include "proppage/value_picker.h"

#include "proppage/list_drawing.h"
#include "proppage/property_info.h"

#include <algorithm>

namespace qv
{

bool CValuePicker::Show(HWND owner, POINT anchor, int width, std::vector<CValuePickerValue> entries,
                        const Variant& value)
{
    constexpr size_t mostRows = 8;
    m_entries = std::move(entries);
    return Run(owner, {}, 0, [&] {
        const auto rows = static_cast<int>(std::min(m_entries.size(), mostRows));
        PlaceBelow(anchor, {width, rows * RowHeightOf(m_list) + 2 * GetSystemMetrics(SM_CYBORDER)});
        Preselect(value);
    });
}

Reply CValuePicker::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_CREATE:
        CreateList(m_list, ListId, WS_VISIBLE, m_entries.size());
        return 0;
    case WM_SIZE:
        m_list.Window().Place(Window().ClientRect());
        return 0;
    case WM_DRAWITEM:
        NoThrow([&] { DrawRow(message.Data<DRAWITEMSTRUCT>()); });
        return TRUE;
    case WM_COMMAND:
        if (message.Command() == ListId && message.Notification() == LBN_SELCHANGE)
            OnSelChange();
        return 0;
    default:
        return Popup::OnMessage(message);
    }
}

void CValuePicker::Preselect(const Variant& value)
{
    m_preselected = LB_ERR;
    const auto match = std::ranges::find_if(m_entries, [&](const auto& entry) { return AreEqual(entry.value, value); });
    // To VarCmp, no value at all equals both 0 and the empty text.
    if (match == m_entries.end() || value.vt == VT_EMPTY)
        return;
    m_preselected = match - m_entries.begin();
    Require(m_list.Window().Send(LB_SETCURSEL, m_preselected) != LB_ERR);
}

void CValuePicker::DrawRow(const DRAWITEMSTRUCT& item) const
{
    if (item.itemID != NoItem)
        DrawLabel(Canvas(item.hDC), item.rcItem, m_entries.at(item.itemData).name, item.itemState & ODS_SELECTED);
}

void CValuePicker::OnSelChange()
{
    // A list reports a click on the row that was selected anyway as a change too.
    const LRESULT row = m_list.Window().Send(LB_GETCURSEL);
    if (row == m_preselected)
        return;
    SetChoice(m_entries.at(row).value);
    Close();
}

} // namespace qv
