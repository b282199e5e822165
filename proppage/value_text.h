#pragma once

#include "proppage/property_info.h"

namespace qv
{

// How a property's current value reads in the list; a picture's size is in the pixels of `device`.
// Throws when the value has no text.
std::wstring ValueText(const CPropertyInfo& property, HDC device);

} // namespace qv
