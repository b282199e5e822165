#pragma once

#include "platform/window/geometry.h"

namespace qv::AxFormViewer
{

// How far a form can be scrolled each way in the room that there is without scroll bars.
// `bars` has the width of the vertical bar and the height of the horizontal one.
SIZE ScrollRanges(SIZE form, SIZE room, SIZE bars) noexcept;

} // namespace qv::AxFormViewer
