#pragma once

#include <string_view>

// Makes up for metafile players that follow whatever a record says. These throw unless the records
// lie end to end inside the bytes and keep their objects, points, texts and bitmaps in bounds.
namespace qv
{

void RequireSoundEnhancedMetafile(std::string_view bytes);

// The old, 16-bit kind.
void RequireSoundMetafile(std::string_view bytes);

} // namespace qv
