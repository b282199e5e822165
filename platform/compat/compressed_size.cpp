#include "platform/compat/compressed_size.h"

#include "platform/compat/file_bytes.h"

namespace qv
{
namespace
{

using Size = std::uint64_t;

constexpr Size MostPixels = Size{8192} * 8192;
// A blank picture may take next to no bytes, so this many pixels need none.
constexpr Size FreePixels = Size{1024} * 1024;
// The best that any of the formats does: deflate, at one bit a pixel.
constexpr Size MostPixelsPerByte = Size{1032} * 8;

Size BigEndianAt(std::string_view file, Size place, Size width)
{
    Size number = 0;
    for (const char digit : Slice(file, place, width))
        number = number << 8 | static_cast<BYTE>(digit);
    return number;
}

// Width and height, as the screen of a GIF and each of its images have them.
Size GifPixelsAt(std::string_view file, Size place)
{
    return Size{ValueAt<WORD>(file, place)} * ValueAt<WORD>(file, place + sizeof(WORD));
}

Size GifPaletteSize(BYTE flags)
{
    constexpr BYTE present = 0x80;
    constexpr BYTE depthLessOne = 0x07;
    return flags & present ? sizeof(RGBTRIPLE) << ((flags & depthLessOne) + 1) : 0;
}

} // namespace

void RequirePlausiblePixels(Size pixels, Size compressedSize)
{
    Require(pixels <= MostPixels && pixels <= FreePixels + compressedSize * MostPixelsPerByte);
}

void RequirePlausibleGif(std::string_view file)
{
    constexpr Size screenSizePlace = 6, screenFlagsPlace = 10, headerSize = 13;
    constexpr Size imageSizePlace = 5, imageFlagsPlace = 9, descriptorSize = 10;
    constexpr char image = ',', extension = '!';
    RequirePlausiblePixels(GifPixelsAt(file, screenSizePlace), file.size());

    // All images are decoded, though only the first is shown.
    Size pixels = 0;
    Size place = headerSize + GifPaletteSize(ValueAt<BYTE>(file, screenFlagsPlace));
    while (place < file.size() && (ValueAt<char>(file, place) == image || ValueAt<char>(file, place) == extension))
    {
        if (ValueAt<char>(file, place) == image)
        {
            pixels += GifPixelsAt(file, place + imageSizePlace);
            place += descriptorSize + GifPaletteSize(ValueAt<BYTE>(file, place + imageFlagsPlace));
        }
        else
        {
            ++place;
        }
        // Both go on with one byte, and then counted blocks up to an empty one.
        ++place;
        while (const BYTE count = ValueAt<BYTE>(file, place++))
            place += count;
    }
    RequirePlausiblePixels(pixels, file.size());
}

void RequirePlausibleJpeg(std::string_view file)
{
    constexpr BYTE escape = 0xFF, firstFrame = 0xC0, lastFrame = 0xCF, huffmanTables = 0xC4, arithmeticTables = 0xCC;
    constexpr BYTE firstWithoutLength = 0xD0, lastWithoutLength = 0xD9;
    constexpr Size lengthPlace = 2, heightPlace = 5, widthPlace = 7;
    for (Size place = 0;;)
    {
        // Decoders pass over whatever lies between two segments.
        const auto marker = ValueAt<BYTE>(file, place + 1);
        if (ValueAt<BYTE>(file, place) != escape || marker == escape || marker < firstFrame ||
            (marker >= firstWithoutLength && marker <= lastWithoutLength))
        {
            ++place;
        }
        else if (marker <= lastFrame && marker != huffmanTables && marker != arithmeticTables)
        {
            const Size height = BigEndianAt(file, place + heightPlace, sizeof(WORD));
            return RequirePlausiblePixels(height * BigEndianAt(file, place + widthPlace, sizeof(WORD)), file.size());
        }
        else
        {
            place += lengthPlace + BigEndianAt(file, place + lengthPlace, sizeof(WORD));
        }
    }
}

void RequirePlausiblePng(std::string_view file)
{
    constexpr Size widthPlace = 16, heightPlace = 20;
    RequirePlausiblePixels(BigEndianAt(file, widthPlace, sizeof(DWORD)) * BigEndianAt(file, heightPlace, sizeof(DWORD)),
                           file.size());
}

} // namespace qv
