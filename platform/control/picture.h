#pragma once

#include "platform/com/com_ptr.h"

// Both throw on failure, a null picture included.
namespace qv
{

// A picture of type PICTYPE_NONE.
ComPtr<IPictureDisp> CreateEmptyPicture();

ComPtr<IPictureDisp> CopyPicture(IPictureDisp* picture);

} // namespace qv
