#pragma once

#include "platform/com/values.h"

// A VARIANT in a stream: its 16-bit type, then the value. A number is stored as it is; a string as a
// byte count that includes the terminator (0 for a null string) and UTF-16; an object as its class
// identifier (null for no object) and its own data. Both directions throw on failure.
namespace qv
{

void WriteVariant(IStream* stream, const VARIANT& value);
Variant ReadVariant(IStream* stream);

} // namespace qv
