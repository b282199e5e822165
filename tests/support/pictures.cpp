/*
 * Makes picture objects of several kinds for tests: bitmaps, icons and both sorts of metafile.
 * Most functions build a GDI handle, put it in a PICTDESC and pass it to PictureOf, which gives it
 * to the picture. The old metafile format instead goes through PictureInFile, as bytes in a
 * stream.
 */
#include "tests/support/pictures.h"

#include "platform/window/canvas.h"
#include "tests/support/bytes.h"

namespace qv::test
{
namespace
{

// TRUE makes the picture own the handle and destroy it at the end, so callers must not delete it.
ComPtr<IPictureDisp> PictureOf(PICTDESC description, UINT type)
{
    description.cbSizeofstruct = sizeof description;
    description.picType = type;
    ComPtr<IPictureDisp> picture;
    RequireOk(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.PutVoid()));
    return picture;
}

// White above black, so that every depth can show it and upside down would be noticed.
void DrawSample(HDC dc, SIZE size)
{
    for (const int half : {0, 1})
    {
        const Brush brush = SolidBrush(half == 0 ? White : 0);
        const SelectedObject selected(dc, brush.get());
        // For a height of 32, white fills rows 0 to 15 and black rows 16 to 31.
        PatBlt(dc, 0, half * size.cy / 2, size.cx, size.cy / 2, PATCOPY);
    }
}

// Depth 0 gives a device-dependent bitmap, another depth a DIB section with that many bits per
// pixel.
HBITMAP SampleBitmap(WORD depth, SIZE size)
{
    struct
    {
        BITMAPINFOHEADER header;
        // Room for the largest color table, that of 8 bits. The entries after the first two are
        // zero.
        DWORD colors[256];
    } info{{sizeof info.header, size.cx, size.cy, 1, depth, BI_RGB, 0, 0, 0, 0, 0}, {0, White}};
    const HBITMAP bitmap = depth == 0 ? CreateCompatibleBitmap(ClientCanvas(nullptr), size.cx, size.cy)
                                      : CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                                         nullptr, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    DrawSample(dc, size);
    // Also lets go of the bitmap, which is still selected, so that the picture can use it.
    DeleteDC(dc);
    return bitmap;
}

// The sample, painted over some of everything else that a metafile may hold.
void DrawBusySample(HDC dc)
{
    const POINT corners[] = {{2, 2}, {20, 2}, {2, 20}, {4, 4}, {9, 4}, {4, 9}};
    const int counts[] = {3, 3};
    const DWORD pixels[] = {0x0000FF, 0x00FF00, 0xFF0000, White};
    const BITMAPINFO info{{sizeof info.bmiHeader, 2, 2, 1, 32, BI_RGB, sizeof pixels, 0, 0, 0, 0}, {}};
    // Takes the first triangle only; PolyPolygon takes both.
    Polygon(dc, corners, 3);
    PolyPolygon(dc, corners, counts, 2);
    TextOutA(dc, 1, 1, "Hi", 2);
    StretchDIBits(dc, 0, 0, 8, 8, 0, 0, 2, 2, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
    DrawSample(dc, SampleSize);
}

} // namespace

ComPtr<IPictureDisp> BitmapPicture(WORD depth, SIZE size)
{
    PICTDESC description{};
    description.bmp.hbitmap = SampleBitmap(depth, size);
    return PictureOf(description, PICTYPE_BITMAP);
}

ComPtr<IPictureDisp> IconPicture(IconKind kind)
{
    // A monochrome icon is one bitmap: the mask above the image.
    std::vector<DWORD> rows(32, 0xFF000000);
    // Each DWORD is one row of 32 pixels, lowest byte leftmost. The 32 mask rows of 0xFF000000
    // make columns 24 to 31 transparent; then come 16 image rows, white in columns 0 to 23, and 16
    // black ones.
    rows.resize(48, 0x00FFFFFF);
    rows.resize(64, 0);
    std::vector<DWORD> pixels;
    // Pixel 40 is row 1, column 8: white. Pixel 24 is in the transparent strip: 0.
    for (int at = 0; at < 32 * 32; ++at)
        pixels.push_back(at % 32 >= 24 ? 0
                                       : (at / 32 < 16 ? White : 0) | (kind == IconKind::WithAlpha ? 0xFF000000 : 0));

    const bool monochrome = kind == IconKind::Monochrome;
    // A color icon reads just the first 32 rows, the mask.
    const Bitmap mask(CreateBitmap(32, monochrome ? 64 : 32, 1, 1, rows.data()));
    const Bitmap colors(monochrome ? nullptr : CreateBitmap(32, 32, 1, 32, pixels.data()));
    ICONINFO parts{TRUE, 0, 0, mask.get(), colors.get()};
    PICTDESC description{};
    // Copies both bitmaps, so the icon outlives them.
    description.icon.hicon = CreateIconIndirect(&parts);
    return PictureOf(description, PICTYPE_ICON);
}

ComPtr<IPictureDisp> PictureInFile(std::string_view file)
{
    ComPtr<IPictureDisp> picture;
    RequireOk(OleLoadPicture(StreamOf(file).Get(), 0, FALSE, IID_IPictureDisp, picture.PutVoid()));
    return picture;
}

ComPtr<IPictureDisp> EnhancedMetafilePicture()
{
    // The frame is measured in hundredths of a millimeter, not pixels.
    const RECT frame = RectAt({}, PixelsToHimetric(SampleSize));
    const HDC recorder = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
    DrawBusySample(recorder);
    PICTDESC description{};
    description.emf.hemf = CloseEnhMetaFile(recorder);
    return PictureOf(description, PICTYPE_ENHMETAFILE);
}

ComPtr<IPictureDisp> MetafilePicture()
{
    const HDC recorder = CreateMetaFileA(nullptr);
    SetWindowOrgEx(recorder, 0, 0, nullptr);
    // Recorded with the drawing, so that on playback it scales to the space it is given.
    SetWindowExtEx(recorder, SampleSize.cx, SampleSize.cy, nullptr);
    DrawBusySample(recorder);
    const HMETAFILE metafile = CloseMetaFile(recorder);
    // The first call only asks for the size, the second copies the records, after which the
    // metafile can go.
    std::string records(GetMetaFileBitsEx(metafile, 0, nullptr), '\0');
    GetMetaFileBitsEx(metafile, records.size(), records.data());
    DeleteMetaFile(metafile);
    // The header is fixed text and does not follow a change of SampleSize.
    return PictureInFile(Hex("D7CDC69A 0000 0000 0000 2000 2000 6000 00000000 7157") + records);
}

} // namespace qv::test
