#pragma once

#include "platform/com/com_ptr.h"

namespace qv
{

// The picture in a bitmap, icon or enhanced metafile that the user names in the system's file dialog.
// Null when the user cancels. Throws on failure.
ComPtr<IPictureDisp> AskForPicture(HWND owner);

} // namespace qv
