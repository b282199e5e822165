#include "platform/control/picture.h"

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
    return ReloadedPicture(picture);
}

} // namespace qv
