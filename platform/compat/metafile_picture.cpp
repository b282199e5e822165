#include "platform/compat/metafile_picture.h"

#include "platform/com/stream.h"

#include <vector>

namespace qv
{

ComPtr<IPictureDisp> WithMetafileSize(const ComPtr<IPictureDisp>& picture, HENHMETAFILE metafile)
{
    OLE_XSIZE_HIMETRIC width = 0;
    RequireOk(RequireInterface<IPicture>(picture)->get_Width(&width));
    if (width != 0)
        return picture;

    const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    std::vector<BYTE> bytes(size);
    Require(GetEnhMetaFileBits(metafile, size, bytes.data()) != 0);
    const ComPtr<IStream> stream = MemoryStream();
    WriteExact(stream.Get(), bytes.data(), size);
    SeekTo(stream.Get(), 0);

    ComPtr<IPictureDisp> loaded;
    RequireOk(OleLoadPicture(stream.Get(), static_cast<LONG>(size), FALSE, IID_IPictureDisp, loaded.PutVoid()));
    return loaded;
}

} // namespace qv
