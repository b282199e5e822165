#include "platform/compat/metafile_picture.h"

#include "platform/compat/picture_stream.h"

namespace qv
{

ComPtr<IPictureDisp> WithMetafileSize(const ComPtr<IPictureDisp>& picture)
{
    const auto shape = RequireInterface<IPicture>(picture);
    SHORT type = PICTYPE_NONE;
    OLE_XSIZE_HIMETRIC width = 0;
    RequireOk(shape->get_Type(&type));
    if (type != PICTYPE_ENHMETAFILE || (SUCCEEDED(shape->get_Width(&width)) && width != 0))
        return picture;
    return ReloadedPicture(picture.Get());
}

} // namespace qv
