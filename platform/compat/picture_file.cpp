#include "platform/compat/picture_file.h"

#include "platform/compat/compressed_size.h"
#include "platform/compat/dib_layout.h"
#include "platform/compat/file_bytes.h"
#include "platform/compat/metafile_records.h"
#include "platform/window/canvas.h"

#include <array>
#include <bit>
#include <functional>
#include <numeric>

namespace qv
{
namespace
{

using namespace std::string_view_literals;

constexpr auto BitmapMark = "BM"sv;
constexpr auto IconMark = "\0\0\1\0"sv;
constexpr auto CursorMark = "\0\0\2\0"sv;
constexpr auto EnhancedMetafileMark = "\1\0\0\0"sv;
constexpr auto PlaceableMetafileMark = "\xD7\xCD\xC6\x9A"sv;
constexpr auto GifMark = "GIF8"sv;
constexpr auto JpegMark = "\xFF\xD8"sv;
constexpr auto PngMark = "\x89PNG\r\n\x1A\n"sv;

// Plain 32-bit pixels need neither masks nor a palette, and hold whatever a bitmap does.
constexpr WORD FullDepth = 32;

struct IconEntry
{
    BYTE width;
    BYTE height;
    BYTE colorCount = 0;
    BYTE reserved = 0;
    WORD planes = 1;
    WORD depth = FullDepth;
    DWORD size;
    DWORD offset;
};

// What stands in a file ahead of an old-style metafile, to give it a size.
struct PlaceableHeader
{
    WORD mark[2];
    WORD handle;
    SMALL_RECT bounds;
    WORD unitsPerInch;
    WORD reserved[2];
    WORD checksum;
};

template <class Value>
std::string BytesOf(const Value& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

BITMAPINFOHEADER HeaderOf(HBITMAP bitmap, WORD depth)
{
    BITMAP shape{};
    Require(GetObjectA(bitmap, sizeof shape, &shape) != 0);
    return {sizeof(BITMAPINFOHEADER), shape.bmWidth, shape.bmHeight, 1, depth, BI_RGB, 0, 0, 0, 0, 0};
}

// The rows, the lowest first. The depth is 1 or FullDepth.
std::string BitsOf(HBITMAP bitmap, WORD depth)
{
    struct
    {
        BITMAPINFO info;
        RGBQUAD secondColor;
    } room{{HeaderOf(bitmap, depth), {}}, {}};
    std::string bits(static_cast<size_t>(LayoutOfDib(BytesOf(room)).bitsSize), '\0');
    const UINT rows = room.info.bmiHeader.biHeight;
    Require(GetDIBits(ClientCanvas(nullptr), bitmap, 0, rows, bits.data(), &room.info, DIB_RGB_COLORS) != 0);
    return bits;
}

std::string BitmapFile(HBITMAP bitmap)
{
    const std::string bits = BitsOf(bitmap, FullDepth);
    constexpr DWORD start = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const BITMAPFILEHEADER header{ValueAt<WORD>(BitmapMark), static_cast<DWORD>(start + bits.size()), 0, 0, start};
    return BytesOf(header) + BytesOf(HeaderOf(bitmap, FullDepth)) + bits;
}

std::string IconFile(HICON icon)
{
    ICONINFO parts{};
    Require(GetIconInfo(icon, &parts));
    const Bitmap mask(parts.hbmMask);
    const Bitmap colors(parts.hbmColor);

    BITMAPINFOHEADER header = HeaderOf(mask.get(), FullDepth);
    std::string pixels = BitsOf(colors ? colors.get() : mask.get(), FullDepth);
    std::string maskBits = BitsOf(mask.get(), 1);
    if (colors)
    {
        header.biHeight *= 2;
    }
    else
    {
        // A monochrome icon is one bitmap, with the image below the mask.
        pixels.resize(pixels.size() / 2);
        maskBits.erase(0, maskBits.size() / 2);
    }

    const std::string image = BytesOf(header) + pixels + maskBits;
    const std::string directory = std::string(IconMark) + BytesOf(WORD{1});
    const IconEntry entry{.width = static_cast<BYTE>(header.biWidth),
                          .height = static_cast<BYTE>(header.biHeight / 2),
                          .size = static_cast<DWORD>(image.size()),
                          .offset = static_cast<DWORD>(directory.size() + sizeof entry)};
    return directory + BytesOf(entry) + image;
}

std::string EnhancedMetafileFile(HENHMETAFILE metafile)
{
    const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    std::string file(size, '\0');
    Require(GetEnhMetaFileBits(metafile, size, reinterpret_cast<BYTE*>(file.data())) != 0);
    return file;
}

std::string PlaceableMetafileFile(HMETAFILE metafile, IPicture& picture)
{
    const UINT size = GetMetaFileBitsEx(metafile, 0, nullptr);
    std::string records(size, '\0');
    Require(GetMetaFileBitsEx(metafile, size, records.data()) != 0);

    // The bounds have 16 bits: they are in HIMETRIC unless the picture is too large for that.
    constexpr LONG himetricPerInch = 2540;
    SIZE extent{};
    RequireOk(picture.get_Width(&extent.cx));
    RequireOk(picture.get_Height(&extent.cy));
    const LONG unit = std::max(extent.cx, extent.cy) <= MAXSHORT ? 1 : 20;

    auto header = ValueAt<PlaceableHeader>(std::string(PlaceableMetafileMark).append(sizeof(PlaceableHeader), '\0'));
    header.bounds = {0, 0, static_cast<SHORT>(extent.cx / unit), static_cast<SHORT>(extent.cy / unit)};
    header.unitsPerInch = static_cast<WORD>(himetricPerInch / unit);
    const auto words = std::bit_cast<std::array<WORD, sizeof header / sizeof(WORD)>>(header);
    header.checksum = std::accumulate(words.begin(), words.end(), WORD{0}, std::bit_xor<WORD>());
    return BytesOf(header) + records;
}

void RequireSoundBitmap(std::string_view file)
{
    const auto header = ValueAt<BITMAPFILEHEADER>(file);
    const DibLayout layout = LayoutOfDib(file.substr(sizeof header));
    Require(header.bfOffBits >= sizeof header + layout.infoSize);
    Slice(file, header.bfOffBits, layout.bitsSize);
}

void RequireSoundIcon(std::string_view file)
{
    const auto count = ValueAt<WORD>(file, IconMark.size());
    Require(count != 0);
    for (size_t index = 0; index < count; ++index)
    {
        const auto entry = ValueAt<IconEntry>(file, IconMark.size() + sizeof count + index * sizeof(IconEntry));
        const std::string_view image = Slice(file, entry.offset, entry.size);
        if (image.starts_with(PngMark))
        {
            RequirePlausiblePng(image);
            continue;
        }
        // The height counts the colours and the mask together.
        const DibLayout layout = LayoutOfDib(image);
        Slice(image, layout.infoSize, layout.bitsSize / 2);
    }
}

} // namespace

std::string PictureFileOf(IPicture& picture)
{
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE number = 0;
    RequireOk(picture.get_Type(&type));
    RequireOk(picture.get_Handle(&number));
    const HANDLE handle = LongToHandle(static_cast<LONG>(number));
    switch (type)
    {
    case PICTYPE_BITMAP:
        return BitmapFile(static_cast<HBITMAP>(handle));
    case PICTYPE_ICON:
        return IconFile(static_cast<HICON>(handle));
    case PICTYPE_ENHMETAFILE:
        return EnhancedMetafileFile(static_cast<HENHMETAFILE>(handle));
    case PICTYPE_METAFILE:
        return PlaceableMetafileFile(static_cast<HMETAFILE>(handle), picture);
    default:
        throw std::exception();
    }
}

void RequireSoundPictureFile(std::string_view file)
{
    if (file.starts_with(BitmapMark))
    {
        RequireSoundBitmap(file);
    }
    else if (file.starts_with(IconMark) || file.starts_with(CursorMark))
    {
        RequireSoundIcon(file);
    }
    else if (file.starts_with(EnhancedMetafileMark))
    {
        RequireSoundEnhancedMetafile(file);
    }
    else if (file.starts_with(PlaceableMetafileMark))
    {
        Require(ValueAt<PlaceableHeader>(file).unitsPerInch != 0);
        RequireSoundMetafile(file.substr(sizeof(PlaceableHeader)));
    }
    else if (file.starts_with(GifMark))
    {
        RequirePlausibleGif(file);
    }
    else if (file.starts_with(JpegMark))
    {
        RequirePlausibleJpeg(file);
    }
    else
    {
        Require(file.starts_with(PngMark));
        RequirePlausiblePng(file);
    }
}

} // namespace qv
