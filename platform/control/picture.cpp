#include "platform/control/picture.h"

#include "platform/com/stream.h"
#include "platform/compat/picture_stream.h"

namespace qv
{

ComPtr<IPictureDisp> CreateEmptyPicture()
{
    PICTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_NONE;

    ComPtr<IPictureDisp> picture;
    RequireOk(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.PutVoid()));
    return picture;
}

ComPtr<IPictureDisp> CopyPicture(IPictureDisp* picture)
{
    const ComPtr<IStream> stream = MemoryStream();
    SavePicture(picture, stream.Get(), FALSE);
    SeekTo(stream.Get(), 0);

    ComPtr<IPictureDisp> copy;
    RequireOk(OleLoadPicture(stream.Get(), 0, FALSE, IID_IPictureDisp, copy.PutVoid()));
    return copy;
}

} // namespace qv
