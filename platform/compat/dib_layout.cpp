#include "platform/compat/dib_layout.h"

#include "platform/compat/compressed_size.h"
#include "platform/compat/file_bytes.h"

#include <cstdlib>

namespace qv
{
namespace
{

constexpr DWORD LargestPalette = 256;

DWORD FullPalette(WORD depth)
{
    // A JPEG or PNG image keeps its depth to itself, and gives 0.
    return depth != 0 && depth <= 8 ? 1U << depth : 0;
}

std::uint64_t PlainBitsSize(std::uint64_t width, std::uint64_t height, WORD depth)
{
    Require(depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32);
    const std::uint64_t row = (width * depth + 31) / 32 * sizeof(DWORD);
    return row * height;
}

} // namespace

DibLayout LayoutOfDib(std::string_view info)
{
    if (ValueAt<DWORD>(info) == sizeof(BITMAPCOREHEADER))
    {
        const auto header = ValueAt<BITMAPCOREHEADER>(info);
        return {sizeof header + FullPalette(header.bcBitCount) * sizeof(RGBTRIPLE),
                PlainBitsSize(header.bcWidth, header.bcHeight, header.bcBitCount)};
    }

    const auto header = ValueAt<BITMAPINFOHEADER>(info);
    Require(header.biSize >= sizeof header && header.biWidth > 0 && header.biClrUsed <= LargestPalette);
    const std::uint64_t width = header.biWidth;
    const std::uint64_t height = std::llabs(header.biHeight);

    // The longer headers have the masks inside.
    const bool masksFollow = header.biCompression == BI_BITFIELDS && header.biSize == sizeof header;
    const std::uint64_t colors = header.biClrUsed != 0 ? header.biClrUsed : FullPalette(header.biBitCount);
    const std::uint64_t infoSize = header.biSize + ((masksFollow ? 3 : 0) + colors) * sizeof(RGBQUAD);

    if (header.biCompression == BI_RGB || header.biCompression == BI_BITFIELDS)
        return {infoSize, PlainBitsSize(width, height, header.biBitCount)};
    Require(header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8 || header.biCompression == BI_JPEG ||
            header.biCompression == BI_PNG);
    RequirePlausiblePixels(width * height, header.biSizeImage);
    return {infoSize, header.biSizeImage};
}

} // namespace qv
