#pragma once

#include "platform/com/com_ptr.h"

// All three throw on failure, a null font included.
namespace qv
{

// "MS Sans Serif", 8 points, plain.
ComPtr<IFontDisp> CreateDefaultFont();

ComPtr<IFontDisp> CopyFont(IFontDisp* font);

// Valid while the font object lives and is not changed.
HFONT FontHandle(IFontDisp* font);

} // namespace qv
