#pragma once

#include "platform/com/com_ptr.h"

// These throw on failure, a null picture included.
namespace qv
{

// The picture owns the image that the description names.
ComPtr<IPictureDisp> CreatePicture(UINT type, PICTDESC description);

// A picture of type PICTYPE_NONE.
ComPtr<IPictureDisp> CreateEmptyPicture();

ComPtr<IPictureDisp> CopyPicture(IPictureDisp* picture);

} // namespace qv
