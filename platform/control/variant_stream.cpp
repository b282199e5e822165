#include "platform/control/variant_stream.h"

#include "platform/com/stream.h"
#include "platform/compat/picture_stream.h"

namespace qv
{
namespace
{

ULONG NumberSize(VARTYPE type)
{
    switch (type)
    {
    case VT_EMPTY:
    case VT_NULL:
        return 0;
    case VT_I1:
    case VT_UI1:
        return 1;
    case VT_BOOL:
    case VT_I2:
    case VT_UI2:
        return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
        return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
        return 8;
    default:
        throw std::exception();
    }
}

void WriteText(IStream* stream, BSTR text)
{
    const ULONG size = text ? SysStringByteLen(text) + sizeof(OLECHAR) : 0;
    WriteValue(stream, size);
    if (text)
        WriteExact(stream, text, size);
}

Bstr ReadText(IStream* stream)
{
    const auto size = ReadValue<ULONG>(stream);
    if (size == 0)
        return {};
    Require(size % sizeof(OLECHAR) == 0);
    RequireRemaining(stream, size);
    std::wstring text(size / sizeof(OLECHAR), L'\0');
    ReadExact(stream, text.data(), size);
    text.pop_back();
    return Bstr(text);
}

CLSID ClassOf(IPersistStream& object)
{
    CLSID classId{};
    RequireOk(object.GetClassID(&classId));
    return classId;
}

void WriteObject(IStream* stream, IUnknown* object)
{
    if (!object)
        return WriteValue(stream, CLSID_NULL);
    const auto persisted = RequireInterface<IPersistStream>(object);
    if (ClassOf(*persisted) != CLSID_StdPicture)
        return RequireOk(OleSaveToStream(persisted.Get(), stream));
    WriteValue(stream, CLSID_StdPicture);
    SavePicture(object, stream, TRUE);
}

// The standard font is ten bytes of version and attributes, then the length of its name and the name.
void RequireWholeFont(IStream* stream)
{
    constexpr unsigned nameLengthPlace = 10;
    const std::uint64_t start = StreamPosition(stream);
    SeekTo(stream, start + nameLengthPlace);
    RequireRemaining(stream, ReadValue<BYTE>(stream));
    SeekTo(stream, start);
}

// One letter of a larger font fills any screen, and takes up to gigabytes to draw.
void LimitFontSize(IFont& font)
{
    constexpr LONGLONG unitsPerPoint = 10'000;
    constexpr CY largest{.int64 = 2160 * unitsPerPoint};
    CY size{};
    RequireOk(font.get_Size(&size));
    if (size.int64 < 0 || size.int64 > largest.int64)
        RequireOk(font.put_Size(largest));
}

ComPtr<IUnknown> ReadObject(IStream* stream, REFIID iid)
{
    const auto classId = ReadValue<CLSID>(stream);
    if (classId == CLSID_NULL)
        return nullptr;
    ComPtr<IUnknown> object;
    RequireOk(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, iid, object.PutVoid()));

    // The object is asked, because the standard classes answer to older identifiers too.
    const auto persisted = RequireInterface<IPersistStream>(object);
    const CLSID actualClass = ClassOf(*persisted);
    if (actualClass == CLSID_StdFont)
        RequireWholeFont(stream);
    if (actualClass == CLSID_StdPicture)
        LoadPicture(*persisted, stream);
    else
        RequireOk(persisted->Load(stream));
    if (actualClass == CLSID_StdFont)
        LimitFontSize(*RequireInterface<IFont>(object));
    return object;
}

} // namespace

void WriteVariant(IStream* stream, const VARIANT& value)
{
    WriteValue(stream, value.vt);
    if (value.vt == VT_BSTR)
        WriteText(stream, value.bstrVal);
    else if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN)
        WriteObject(stream, value.punkVal);
    else
        WriteExact(stream, &value.llVal, NumberSize(value.vt));
}

Variant ReadVariant(IStream* stream)
{
    const auto type = ReadValue<VARTYPE>(stream);
    Variant value;
    if (type == VT_BSTR)
        value.bstrVal = ReadText(stream).Detach();
    else if (type == VT_DISPATCH || type == VT_UNKNOWN)
        value.punkVal = ReadObject(stream, type == VT_DISPATCH ? IID_IDispatch : IID_IUnknown).Detach();
    else
        ReadExact(stream, &value.llVal, NumberSize(type));
    value.vt = type;
    return value;
}

} // namespace qv
