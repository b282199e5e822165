#pragma once

#include "platform/com/connection_point.h"
#include "platform/compat/page_fit.h"
#include "platform/control/property_page.h"
#include "proppage/property_editors.h"
#include "proppage/property_table.h"

namespace qv
{

// The page "All": the properties of any automation object in a list, each edited in place.
class CPropPageAll : public Implements<PropertyPage, IPropertyNotifySink>
{
public:
    CPropPageAll();

    STDMETHODIMP Activate(HWND parent, LPCRECT rect, BOOL modal) override;
    // Every change has been written already.
    STDMETHODIMP Apply() override { return S_OK; }

    STDMETHODIMP OnChanged(DISPID id) override;
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

private:
    Reply OnMessage(const Message& message) override;
    void OnInitDialog();
    void OnDestroy();
    void OnSize() const;
    static void OnMeasureItem(MEASUREITEMSTRUCT& item) noexcept;
    int OnCompareItem(const COMPAREITEMSTRUCT& items) const;
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;
    void OnListSelChange();

    Reply OnListMessage(const Message& message);
    Reply OnListKeyDown(WPARAM key);
    Reply OnListLButtonDown(LPARAM point);

    // Null when no row is selected. Good only until the next call to the object.
    const CPropertyInfo* SelectedProperty() const;
    RECT RowRect(LRESULT row) const;

    void EditProperty(const CPropertyInfo& property, const RECT& cell);
    void RefreshProperty(DISPID id);

    PageFit m_fit;
    ChildWindow m_list;
    PropertyEditors m_editors;
    PropertyTable m_properties;
    Connection m_notifications;
    bool m_editing = false;
};

} // namespace qv
