#include "proppage/font_dialog.h"

#include "platform/control/font.h"
#include "platform/window/code_page.h"

#include <commdlg.h>

namespace qv
{
namespace
{

ComPtr<IFontDisp> CreateOleFont(const LOGFONTA& font, int tenthsOfPoints)
{
    constexpr LONGLONG currencyPerTenth = 1000;
    std::wstring face = ToWide(font.lfFaceName);
    FONTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.lpstrName = face.data();
    description.cySize.int64 = tenthsOfPoints * currencyPerTenth;
    description.sWeight = static_cast<SHORT>(font.lfWeight);
    description.sCharset = font.lfCharSet;
    description.fItalic = font.lfItalic != 0;
    description.fUnderline = font.lfUnderline != 0;
    description.fStrikethrough = font.lfStrikeOut != 0;

    ComPtr<IFontDisp> created;
    RequireOk(OleCreateFontIndirect(&description, IID_IFontDisp, created.PutVoid()));
    return created;
}

} // namespace

ComPtr<IFontDisp> AskForFont(HWND owner, IDispatch* current)
{
    LOGFONTA font{};
    CHOOSEFONTA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpLogFont = &font;
    dialog.Flags = CF_SCREENFONTS;
    if (current)
    {
        Require(GetObjectA(FontHandle(static_cast<IFontDisp*>(current)), sizeof font, &font) != 0);
        dialog.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    return ChooseFontA(&dialog) ? CreateOleFont(font, dialog.iPointSize) : nullptr;
}

} // namespace qv
