#pragma once

#include "platform/com/failure.h"

#include <string>
#include <string_view>

// The files that picture objects are saved as.
namespace qv
{

// The file of a bitmap, an icon or a metafile, made from its handle. Throws for an empty picture.
std::string PictureFileOf(IPicture& picture);

// Throws unless the bytes are a kind of file that picture objects read, and what its sizes and
// offsets point at lies inside it. Of a compressed image only the size is checked, the rest by its decoder.
void RequireSoundPictureFile(std::string_view file);

} // namespace qv
