#pragma once

#include "forms/viewer/item_list.h"

namespace qv::AxFormViewer
{

// Offers a message to the item that has the focus. If that leaves it, Tab and Shift+Tab move the focus
// through the items. Nothing when the message is not handled; throws when a control does not answer.
std::optional<HRESULT> TranslateForItems(const ItemList& items, MSG& message);

} // namespace qv::AxFormViewer
