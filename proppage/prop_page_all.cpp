#include "proppage/prop_page_all.h"

#include "platform/control/picture.h"
#include "proppage/list_drawing.h"
#include "proppage/property_row.h"
#include "proppage/resource.h"

#include <algorithm>
#include <cwchar>

namespace qv
{
namespace
{

constexpr PageResources Resources{IDD_PAGE, IDS_PAGE_TITLE, IDS_PAGE_HELP_FILE, IDS_PAGE_DOC_STRING};
constexpr SIZE ListMargin{8, 10};
constexpr auto FromTheStart = static_cast<WPARAM>(-1);

// A copy, so that the table may change while they are walked.
std::vector<DISPID> IdsOf(const PropertyTable& properties)
{
    std::vector<DISPID> ids(properties.size());
    std::ranges::transform(properties, ids.begin(), &PropertyTable::value_type::first);
    return ids;
}

} // namespace

CPropPageAll::CPropPageAll()
    : Implements(Resources),
      m_list(static_cast<IPropertyPage*>(this), std::bind_front(&CPropPageAll::OnListMessage, this))
{}

HRESULT CPropPageAll::Activate(HWND parent, LPCRECT rect, BOOL modal)
{
    const HRESULT result = PropertyPage::Activate(parent, rect, modal);
    if (SUCCEEDED(result))
        NoThrow([&] { m_fit.Watch(Window()); });
    return result;
}

HRESULT CPropPageAll::OnChanged(DISPID id)
{
    const ComPtr<IUnknown> self = Self();
    NoThrow([&] {
        if (id != DISPID_UNKNOWN)
            return RefreshProperty(id);
        for (const DISPID each : IdsOf(m_properties))
            RefreshProperty(each);
    });
    return S_OK;
}

Reply CPropPageAll::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_INITDIALOG:
        if (FAILED(NoThrow([&] { OnInitDialog(); })))
            m_list.Window().Send(LB_RESETCONTENT);
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_SIZE:
        OnSize();
        return 0;
    case WM_MEASUREITEM:
        OnMeasureItem(message.Data<MEASUREITEMSTRUCT>());
        return TRUE;
    case WM_COMPAREITEM:
        return OnCompareItem(message.Data<COMPAREITEMSTRUCT>());
    case WM_DRAWITEM:
        NoThrow([&] { OnDrawItem(message.Data<DRAWITEMSTRUCT>()); });
        return TRUE;
    case WM_COMMAND:
        if (message.Command() != IDC_PROPERTY_LIST || message.Notification() != LBN_SELCHANGE)
            return Unhandled;
        OnListSelChange();
        return 0;
    default:
        return PropertyPage::OnMessage(message);
    }
}

void CPropPageAll::OnInitDialog()
{
    const auto object = SoleObject<IDispatch>();
    Require(object && m_list.Attach(Item(IDC_PROPERTY_LIST)));
    m_properties = DiscoverProperties(object.Get());
    for (const DISPID id : IdsOf(m_properties))
        Require(m_list.Window().Send(LB_ADDSTRING, 0, id) >= 0);
    // Of an object that reports no changes, the page shows those that it makes itself.
    m_notifications.Connect(object.Get(), IID_IPropertyNotifySink, static_cast<IPropertyNotifySink*>(this));
}

void CPropPageAll::OnDestroy()
{
    m_fit.Detach();
    m_editors.Abandon();
    m_notifications.Disconnect();
}

void CPropPageAll::OnSize() const
{
    const WindowRef list = Item(IDC_PROPERTY_LIST);
    list.Place(Inflated(Window().ClientRect(), -ListMargin.cx, -ListMargin.cy));
    // The middle of every row has moved.
    list.Invalidate();
}

void CPropPageAll::OnMeasureItem(MEASUREITEMSTRUCT& item) noexcept
{
    item.itemHeight = RowHeight(GridLineWidth);
}

int CPropPageAll::OnCompareItem(const COMPAREITEMSTRUCT& items) const
{
    const auto name = [&](ULONG_PTR id) { return m_properties.at(static_cast<DISPID>(id)).Name().c_str(); };
    return std::clamp(_wcsicmp(name(items.itemData1), name(items.itemData2)), -1, 1);
}

void CPropPageAll::OnDrawItem(const DRAWITEMSTRUCT& item) const
{
    if (item.itemID == NoItem)
        return;
    // A copy, because drawing a font or a picture calls out.
    const CPropertyInfo property = m_properties.at(static_cast<DISPID>(item.itemData));
    DrawPropertyRow(item.hDC, item.rcItem, property, item.itemState & ODS_SELECTED);
}

void CPropPageAll::OnListSelChange()
{
    if (const CPropertyInfo* const property = SelectedProperty())
        RefreshProperty(property->Id());
}

Reply CPropPageAll::OnListMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_KEYDOWN:
        return OnListKeyDown(message.wParam);
    case WM_LBUTTONDOWN:
        return OnListLButtonDown(message.lParam);
    default:
        return Unhandled;
    }
}

Reply CPropPageAll::OnListKeyDown(WPARAM key)
{
    const CPropertyInfo* const property = SelectedProperty();
    if (!property || property->Kind() != EditorKind::Picture || (key != VK_DELETE && key != VK_BACK))
        return Unhandled;
    const DISPID id = property->Id();
    RequireOk(WritePropertyValue(SoleObject<IDispatch>().Get(), id, CreateEmptyPicture().Get()));
    RefreshProperty(id);
    return 0;
}

// The first click on a row is the list's, which selects it. A further one opens the editor.
Reply CPropPageAll::OnListLButtonDown(LPARAM point)
{
    const CPropertyInfo* const property = SelectedProperty();
    const LRESULT row = LOWORD(m_list.Window().Send(LB_ITEMFROMPOINT, 0, point));
    // The list can still be clicked while the colour dialog is up.
    if (m_editing || !property || row != m_list.Window().Send(LB_GETCURSEL))
        return Unhandled;
    const RowLayout layout(RowRect(row));
    if (!property->IsFreeText() && !PtInRect(&layout.button, PointOf(point)))
        return Unhandled;

    m_editing = true;
    // On a copy, because the table may change while the editor is open.
    NoThrow([&] { EditProperty(CPropertyInfo(*property), layout.value); });
    m_editing = false;
    return 0;
}

const CPropertyInfo* CPropPageAll::SelectedProperty() const
{
    const LRESULT row = m_list.Window() ? m_list.Window().Send(LB_GETCURSEL) : LB_ERR;
    return row == LB_ERR ? nullptr : &m_properties.at(static_cast<DISPID>(m_list.Window().Send(LB_GETITEMDATA, row)));
}

RECT CPropPageAll::RowRect(LRESULT row) const
{
    RECT rect{};
    Require(row != LB_ERR && m_list.Window().Send(LB_GETITEMRECT, row, &rect) != LB_ERR);
    return rect;
}

void CPropPageAll::EditProperty(const CPropertyInfo& property, const RECT& cell)
{
    const WindowRef list = m_list.Window();
    const auto object = SoleObject<IDispatch>();
    EditResult result = m_editors.Edit(property, list, cell);
    // The frame has gone on running, and may have closed the page or given it another object.
    if (m_list.Window() != list || SoleObject<IDispatch>() != object)
        return;

    // Looked up again, so that a change which the object has reported meanwhile is not undone.
    if (const CPropertyInfo& latest = m_properties.at(property.Id()); !result.choice && latest.IsKnown())
        result.choice = latest.UnchangedValue();
    if (result.completed && result.choice)
        RequireOk(WritePropertyValue(object.Get(), property.Id(), *result.choice));
    RefreshProperty(property.Id());
}

// Throws for a property that is not listed.
void CPropPageAll::RefreshProperty(DISPID id)
{
    const auto object = SoleObject<IDispatch>();
    Require(object);
    // On a copy, because the call may come back to the table.
    CPropertyInfo property = m_properties.at(id);
    property.ReadValue(object.Get());
    m_properties.at(id) = std::move(property);

    const WindowRef list = m_list.Window();
    const RECT row = RowRect(list.Send(LB_FINDSTRING, FromTheStart, id));
    Require(list && InvalidateRect(list, &row, FALSE));
}

} // namespace qv
