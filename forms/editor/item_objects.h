#pragma once

#include "forms/foundation/item_collection.h"
#include "forms/foundation/item_details.h"

#include "qv_forms.h"

// The objects through which a script reaches the editor's items.
namespace qv
{

using CFormEditorItemCollection = ItemCollection<IFormEditorItemCollection>;

class CFormEditorItemDetails : public ItemDetails<IFormEditorItemDetails, IFormEditor2>
{
public:
    using ItemDetails::ItemDetails;

    STDMETHODIMP put_Name(BSTR name) override { return Forward(&IFormEditor2::SetItemName, name); }
    STDMETHODIMP put_Tag(BSTR tag) override { return Forward(&IFormEditor2::SetItemTag, tag); }
    STDMETHODIMP put_Left(LONG left) override { return Change(&Position::left, left); }
    STDMETHODIMP put_Top(LONG top) override { return Change(&Position::top, top); }
    STDMETHODIMP put_Width(LONG width) override { return Change(&Position::width, width); }
    STDMETHODIMP put_Height(LONG height) override { return Change(&Position::height, height); }
    STDMETHODIMP put_TabNumber(LONG number) override { return Change(&Position::tabNumber, number); }
    STDMETHODIMP get_Deleted(VARIANT_BOOL* deleted) override { return Ask(&IFormEditor2::IsItemDeleted, deleted); }
    STDMETHODIMP get_Selected(VARIANT_BOOL* selected) override { return Ask(&IFormEditor2::IsItemSelected, selected); }

    STDMETHODIMP put_Selected(VARIANT_BOOL selected) override
    {
        return selected ? Forward(&IFormEditor2::SelectItem, VARIANT_TRUE) : Forward(&IFormEditor2::UnselectItem);
    }

private:
    HRESULT Change(LONG Position::*field, LONG value) const
    {
        Position at{};
        if (FAILED(ReadPosition(at)))
            return E_FAIL;
        at.*field = value;
        return Forward(&IFormEditor2::SetItemPosition, at.left, at.top, at.width, at.height, at.tabNumber);
    }
};

} // namespace qv
