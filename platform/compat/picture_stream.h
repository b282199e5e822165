#pragma once

#include "platform/com/com_ptr.h"

// A picture in a stream: the mark 0x746C, a byte count, and that many bytes of a picture file.
// These functions throw on failure.
namespace qv
{

// Makes up for picture objects that cannot save a metafile or a monochrome icon, that save an icon without
// its transparency, or a bitmap of 32 bits a pixel in bytes which do not load again. What a picture
// saves properly is written as it is.
void SavePicture(IUnknown* object, IStream* stream, BOOL clearDirty);

// Makes up for picture objects that believe every size and offset they read: the object gets to see
// the bytes only when they are all there and hold together.
void LoadPicture(IPersistStream& picture, IStream* stream);

// A new picture, loaded from what SavePicture writes.
ComPtr<IPictureDisp> ReloadedPicture(IPictureDisp* picture);

} // namespace qv
