#include "platform/control/picture.h"

#include "platform/compat/picture_stream.h"

namespace qv
{

ComPtr<IPictureDisp> CreatePicture(UINT type, PICTDESC description)
{
    description.cbSizeofstruct = sizeof description;
    description.picType = type;

    ComPtr<IPictureDisp> picture;
    RequireOk(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.PutVoid()));
    return picture;
}

ComPtr<IPictureDisp> CreateEmptyPicture()
{
    return CreatePicture(PICTYPE_NONE, {});
}

ComPtr<IPictureDisp> CopyPicture(IPictureDisp* picture)
{
    return ReloadedPicture(picture);
}

} // namespace qv
