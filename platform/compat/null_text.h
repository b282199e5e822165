#pragma once

#include "platform/com/values.h"

namespace qv
{

// Makes up for an ITypeInfo::Invoke that hands on a getter's null string as an empty one, although the
// two are stored differently. When `value`, read from a dual interface through Invoke, is an empty
// string, it is read once more from the getter itself. Throws on failure.
void RestoreNullText(IDispatch* object, DISPID property, Variant& value);

} // namespace qv
