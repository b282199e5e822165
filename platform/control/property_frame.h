#pragma once

#include "platform/com/com_ptr.h"

#include <span>
#include <string>
#include <vector>

namespace qv
{

// The pages that an object names for itself; none when it does not.
std::vector<CLSID> PropertyPagesOf(IUnknown* object);

// Throws when the object does not say.
std::wstring ShortUserType(IOleObject& object);

// The system's modal property frame.
HRESULT ShowPropertyFrame(HWND owner, const std::wstring& caption, IUnknown* object, std::span<const CLSID> pages);

} // namespace qv
