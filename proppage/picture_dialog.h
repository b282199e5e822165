#pragma once

#include "platform/com/com_ptr.h"

// Both throw on failure.
namespace qv
{

// The picture in a bitmap, icon or enhanced metafile that the user names in the system's file dialog.
// Null when the user cancels.
ComPtr<IPictureDisp> AskForPicture(HWND owner);

ComPtr<IPictureDisp> CreateEmptyPicture();

} // namespace qv
