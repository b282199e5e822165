#include "forms/editor/item_name_messages.h"

namespace qv::AxFormEditor
{

bool GetSelectedItemName(const DesignedForm& form, CExtendedPropPageData* data)
{
    const ItemVector selected = form.Items.GetSelectedItems();
    if (!data || selected.empty())
        return false;
    data->name = selected.front()->Name;
    return true;
}

bool SetSelectedItemName(DesignedForm& form, const CExtendedPropPageData* data)
{
    const ItemVector selected = form.Items.GetSelectedItems();
    if (!data || selected.empty())
        return false;
    CItemInfo& item = *selected.front();
    if (!form.AcceptsName(data->name, item.HostWindow.Window()))
        return false;
    item.Name = data->name;
    return true;
}

} // namespace qv::AxFormEditor
