#pragma once

#include "proppage/property_info.h"

#include <map>

namespace qv
{

using PropertyTable = std::map<DISPID, CPropertyInfo>;

// The object's writable, browsable properties of the types that the page can edit. Throws when any
// member of its type information cannot be read.
PropertyTable DiscoverProperties(IDispatch* object);

} // namespace qv
