#include "proppage/value_text.h"

#include "platform/com/dispatch.h"
#include "platform/window/geometry.h"

#include <cwchar>

namespace qv
{
namespace
{

constexpr wchar_t UnknownText[] = L"<Unknown>";
constexpr wchar_t NoObjectText[] = L"<Invalid>";

Variant Read(IDispatch* object, DISPID id, VARTYPE type)
{
    Variant value;
    RequireOk(GetProperty(object, id, value));
    return value.As(type);
}

std::wstring ColorText(OLE_COLOR color)
{
    wchar_t text[std::size(L" &H00000000&")];
    std::swprintf(text, std::size(text), L" &H%08lX&", color);
    return text;
}

std::wstring FontText(IDispatch* font)
{
    constexpr ULONGLONG currencyUnit = 10'000;
    const std::wstring name(TextOf(Read(font, DISPID_FONT_NAME, VT_BSTR).bstrVal));
    const ULONGLONG points = (Read(font, DISPID_FONT_SIZE, VT_CY).cyVal.Lo + currencyUnit / 2) / currencyUnit;
    return name + L" - " + std::to_wstring(points) + L"pt";
}

std::wstring PictureText(IDispatch* picture, HDC device)
{
    const auto withSize = [&](const std::wstring& type) {
        const SIZE size = HimetricToPixels(
            {Read(picture, DISPID_PICT_WIDTH, VT_I4).lVal, Read(picture, DISPID_PICT_HEIGHT, VT_I4).lVal}, device);
        return type + L" - " + std::to_wstring(size.cx) + L'x' + std::to_wstring(size.cy);
    };
    switch (Read(picture, DISPID_PICT_TYPE, VT_I4).lVal)
    {
    case PICTYPE_UNINITIALIZED:
        return L"<Uninitialised>";
    case PICTYPE_NONE:
        return L"<None>";
    case PICTYPE_BITMAP:
        return withSize(L"<Bitmap>");
    case PICTYPE_METAFILE:
        return withSize(L"<Metafile>");
    case PICTYPE_ICON:
        return withSize(L"<Icon>");
    case PICTYPE_ENHMETAFILE:
        return withSize(L"<Enhanced Metafile>");
    default:
        return UnknownText;
    }
}

} // namespace

std::wstring ValueText(const CPropertyInfo& property, HDC device)
{
    if (!property.IsKnown())
        return UnknownText;

    const Variant& value = property.Value();
    switch (property.Kind())
    {
    case EditorKind::Color:
        return ColorText(value.ulVal);
    case EditorKind::Font:
        return value.pdispVal ? FontText(value.pdispVal) : NoObjectText;
    case EditorKind::Picture:
        return value.pdispVal ? PictureText(value.pdispVal, device) : NoObjectText;
    default:
        const std::wstring name = property.FindValueName();
        return name.empty() ? std::wstring(TextOf(value.As(VT_BSTR).bstrVal)) : name;
    }
}

} // namespace qv
