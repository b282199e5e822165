#pragma once

#include "controls/field_control.h"

namespace qv
{

// The items of a list box or combo box window: texts that are not empty, and that differ in more
// than letter case. What cannot be done throws E_FAIL.
struct ItemMessages
{
    UINT find;
    UINT add;
    UINT remove;
    UINT clear;

    WPARAM IndexOf(WindowRef list, BSTR text) const;
    void Add(WindowRef list, BSTR text) const;
    void Remove(WindowRef list, BSTR text) const;
};

// A field with items. They live in the child window and go with it.
template <class Interface, const ItemMessages& Items>
class ItemList : public FieldControl<Interface>
{
public:
    STDMETHODIMP get_Sorted(VARIANT_BOOL* sorted) override { return CopyOut(sorted, Sorted); }
    STDMETHODIMP put_Sorted(VARIANT_BOOL sorted) override
    {
        return this->SetProperty(DISPID_QV_SORTED, Sorted, sorted, IsBoolean);
    }

    STDMETHODIMP AddItem(BSTR text) override
    {
        return TextOf(text).empty() ? E_INVALIDARG : ComBoundary([&] { Items.Add(this->RequireChild(), text); });
    }

    STDMETHODIMP RemoveItem(BSTR text) override
    {
        return TextOf(text).empty() ? E_INVALIDARG : ComBoundary([&] { Items.Remove(this->RequireChild(), text); });
    }

    STDMETHODIMP Clear() override
    {
        return ComBoundary([&] { this->RequireChild().Send(Items.clear); });
    }

protected:
    using FieldControl<Interface>::FieldControl;

    // A window is sorted or not from its creation on, so this counts from the next activation.
    VARIANT_BOOL Sorted = VARIANT_FALSE;
};

} // namespace qv
