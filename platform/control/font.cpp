#include "platform/control/font.h"

namespace qv
{

ComPtr<IFontDisp> CreateDefaultFont()
{
    wchar_t face[] = L"MS Sans Serif";
    FONTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.lpstrName = face;
    description.cySize.int64 = 80000;
    description.sWeight = FW_NORMAL;
    description.sCharset = DEFAULT_CHARSET;

    ComPtr<IFontDisp> font;
    RequireOk(OleCreateFontIndirect(&description, IID_IFontDisp, font.PutVoid()));
    Require(font);
    return font;
}

ComPtr<IFontDisp> CopyFont(IFontDisp* font)
{
    ComPtr<IFont> clone;
    RequireOk(RequireInterface<IFont>(font)->Clone(clone.Put()));
    return RequireInterface<IFontDisp>(clone);
}

HFONT FontHandle(IFontDisp* font)
{
    HFONT handle = nullptr;
    RequireOk(RequireInterface<IFont>(font)->get_hFont(&handle));
    Require(handle);
    return handle;
}

} // namespace qv
