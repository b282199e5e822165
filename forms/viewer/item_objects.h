#pragma once

#include "forms/foundation/item_collection.h"
#include "forms/foundation/item_details.h"

#include "qv_forms.h"

namespace qv
{

using CFormViewerItemDetails = ItemDetails<IFormViewerItemDetails, IFormViewer2>;
using CFormViewerItemCollection = ItemCollection<IFormViewerItemCollection>;

} // namespace qv
