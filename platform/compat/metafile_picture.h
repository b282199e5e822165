#pragma once

#include "platform/com/com_ptr.h"

namespace qv
{

// Makes up for picture objects that have no size, and so cannot be drawn, when they are made from the
// handle of an enhanced metafile. One that is loaded from the same metafile's bytes has its size.
// Returns that one, or `picture` itself when it lacks nothing. Throws on failure.
ComPtr<IPictureDisp> WithMetafileSize(const ComPtr<IPictureDisp>& picture);

} // namespace qv
