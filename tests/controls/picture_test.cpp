#include "tests/controls/placed.h"

#include <map>

namespace qv::test
{
namespace
{

constexpr SIZE SampleSize{32, 32};
constexpr COLORREF White = 0xFFFFFF;

// Where a saved control has the byte count of its picture, and how much follows the picture.
constexpr size_t CountPlace = 48;
constexpr size_t TailSize = 16;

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
        PatBlt(dc, 0, half * size.cy / 2, size.cx, size.cy / 2, PATCOPY);
    }
}

HBITMAP SampleBitmap(WORD depth, SIZE size = SampleSize)
{
    struct
    {
        BITMAPINFOHEADER header;
        DWORD colors[256];
    } info{{sizeof info.header, size.cx, size.cy, 1, depth, BI_RGB, 0, 0, 0, 0, 0}, {0, White}};
    const HBITMAP bitmap = depth == 0 ? CreateCompatibleBitmap(ClientCanvas(nullptr), size.cx, size.cy)
                                      : CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                                         nullptr, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    DrawSample(dc, size);
    DeleteDC(dc);
    return bitmap;
}

// Depth 0 is a bitmap of the screen's own kind.
ComPtr<IPictureDisp> BitmapPicture(WORD depth, SIZE size = SampleSize)
{
    PICTDESC description{};
    description.bmp.hbitmap = SampleBitmap(depth, size);
    return PictureOf(description, PICTYPE_BITMAP);
}

enum class IconKind
{
    Monochrome,
    Masked,
    WithAlpha
};

// The sample, with its last eight columns transparent.
ComPtr<IPictureDisp> IconPicture(IconKind kind)
{
    // A monochrome icon is one bitmap: the mask above the image.
    std::vector<DWORD> rows(32, 0xFF000000);
    rows.resize(48, 0x00FFFFFF);
    rows.resize(64, 0);
    std::vector<DWORD> pixels;
    for (int at = 0; at < 32 * 32; ++at)
        pixels.push_back(at % 32 >= 24 ? 0
                                       : (at / 32 < 16 ? White : 0) | (kind == IconKind::WithAlpha ? 0xFF000000 : 0));

    const bool monochrome = kind == IconKind::Monochrome;
    const Bitmap mask(CreateBitmap(32, monochrome ? 64 : 32, 1, 1, rows.data()));
    const Bitmap colors(monochrome ? nullptr : CreateBitmap(32, 32, 1, 32, pixels.data()));
    ICONINFO parts{TRUE, 0, 0, mask.get(), colors.get()};
    PICTDESC description{};
    description.icon.hicon = CreateIconIndirect(&parts);
    return PictureOf(description, PICTYPE_ICON);
}

ComPtr<IPictureDisp> PictureInFile(std::string_view file)
{
    ComPtr<IPictureDisp> picture;
    RequireOk(OleLoadPicture(StreamOf(file).Get(), 0, FALSE, IID_IPictureDisp, picture.PutVoid()));
    return picture;
}

// The sample, painted over some of everything else that a metafile may hold.
void DrawBusySample(HDC dc)
{
    const POINT corners[] = {{2, 2}, {20, 2}, {2, 20}, {4, 4}, {9, 4}, {4, 9}};
    const int counts[] = {3, 3};
    const DWORD pixels[] = {Red, Green, Blue, White};
    const BITMAPINFO info{{sizeof info.bmiHeader, 2, 2, 1, 32, BI_RGB, sizeof pixels, 0, 0, 0, 0}, {}};
    Polygon(dc, corners, 3);
    PolyPolygon(dc, corners, counts, 2);
    TextOutA(dc, 1, 1, "Hi", 2);
    StretchDIBits(dc, 0, 0, 8, 8, 0, 0, 2, 2, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
    DrawSample(dc, SampleSize);
}

ComPtr<IPictureDisp> EnhancedMetafilePicture()
{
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
    SetWindowExtEx(recorder, SampleSize.cx, SampleSize.cy, nullptr);
    DrawBusySample(recorder);
    const HMETAFILE metafile = CloseMetaFile(recorder);
    std::string records(GetMetaFileBitsEx(metafile, 0, nullptr), '\0');
    GetMetaFileBitsEx(metafile, records.size(), records.data());
    DeleteMetaFile(metafile);
    return PictureInFile(Hex("D7CDC69A 0000 0000 0000 2000 2000 6000 00000000 7157") + records);
}

const std::map<std::string, std::function<ComPtr<IPictureDisp>()>> Samples{
    {"1 bit", [] { return BitmapPicture(1); }},
    {"4 bits", [] { return BitmapPicture(4); }},
    {"8 bits", [] { return BitmapPicture(8); }},
    {"16 bits", [] { return BitmapPicture(16); }},
    {"24 bits", [] { return BitmapPicture(24); }},
    {"32 bits", [] { return BitmapPicture(32); }},
    {"screen bitmap", [] { return BitmapPicture(0); }},
    {"icon", [] { return IconPicture(IconKind::Masked); }},
    {"icon with alpha", [] { return IconPicture(IconKind::WithAlpha); }},
    {"icon in monochrome", [] { return IconPicture(IconKind::Monochrome); }},
    {"enhanced metafile", EnhancedMetafilePicture},
    {"metafile", MetafilePicture},
};

// What a control draws for a container, 64 pixels square on a red ground.
class Drawing
{
public:
    explicit Drawing(IQvPicture* control, POINT corner = {}) : m_bounds(RectAt(corner, {64, 64}))
    {
        m_canvas.Fill(Inflated(m_bounds, 10, 10), Red);
        OleDraw(control, DVASPECT_CONTENT, m_canvas, &m_bounds);
    }

    COLORREF At(LONG x, LONG y) const { return GetPixel(m_canvas, m_bounds.left + x, m_bounds.top + y); }

private:
    const RECT m_bounds;
    const ClientCanvas m_screen{nullptr};
    const OffScreenCanvas m_canvas{m_screen, {0, 0, 200, 200}};
};

ComPtr<IQvPicture> GreenControl()
{
    const auto control = CreateObject<IQvPicture>(CLSID_CQvPicture);
    control->put_BackColor(Green);
    return control;
}

void ExpectSampleInTheMiddle(IQvPicture* control, bool isIcon)
{
    const Drawing drawing(control);
    EXPECT_EQ(drawing.At(44, 20), isIcon ? Green : White);
    EXPECT_EQ((std::vector{drawing.At(32, 13), drawing.At(32, 20), drawing.At(32, 44), drawing.At(32, 51)}),
              (std::vector<COLORREF>{Green, White, 0, Green}));
}

TEST(Picture, EveryKindSurvivesPutPutrefSaveAndLoad)
{
    for (const auto& [name, make] : Samples)
    {
        for (const auto put : {&IQvPicture::put_Picture, &IQvPicture::putref_Picture})
        {
            const bool byReference = put == &IQvPicture::putref_Picture;
            SCOPED_TRACE(name + (byReference ? " by reference" : ""));
            const ComPtr<IPictureDisp> picture = make();
            ComPtr<IQvPicture> control = GreenControl();
            EXPECT_EQ((*control.*put)(nullptr), E_POINTER);
            EXPECT_EQ((*control.*put)(picture.Get()), S_OK);
            ComPtr<IPictureDisp> stored;
            control->get_Picture(stored.Put());
            EXPECT_EQ(stored == picture, byReference);
            ExpectSampleInTheMiddle(control.Get(), name.starts_with("icon"));

            // Twice, because a picture that was loaded saves in another way than one that was made.
            for (int round = 0; round < 2; ++round)
            {
                const auto next = CreateObject<IQvPicture>(CLSID_CQvPicture);
                EXPECT_NO_THROW(EXPECT_EQ(LoadBytes(next.Get(), SavedBytes(control.Get())), S_OK));
                ExpectSampleInTheMiddle((control = next).Get(), name.starts_with("icon"));
            }
        }
    }
}

TEST(Picture, ACompressedImageIsStoredAsItCame)
{
    const std::string gif =
        "GIF89a" + Hex("0100 0100 80 00 00 FFFFFF 000000 2C 0000 0000 0100 0100 00 02 024401 00 3B");
    const auto control = GreenControl();
    ASSERT_EQ(control->put_Picture(PictureInFile(gif).Get()), S_OK);
    const std::string saved = SavedBytes(control.Get());
    EXPECT_EQ(saved.substr(CountPlace, 4 + gif.size()), Hex("23000000") + gif);
    EXPECT_EQ(LoadBytes(control.Get(), saved), S_OK);
}

TEST(Picture, DamagedBytesAreRefusedOrDrawnButNeverFollowed)
{
    for (const char* const name : {"1 bit", "32 bits", "icon", "enhanced metafile", "metafile"})
    {
        SCOPED_TRACE(name);
        const auto control = GreenControl();
        control->putref_Picture(Samples.at(name)().Get());
        const std::string saved = SavedBytes(control.Get());
        EXPECT_EQ(LoadBytes(control.Get(), std::string(saved).replace(CountPlace, 4, Hex("F0FFFF7F"))), E_FAIL);

        // Beyond its headers, a bitmap is only pixels.
        const size_t end = std::string_view(name).ends_with("metafile") ? saved.size() - TailSize : CountPlace + 80;
        for (size_t place = CountPlace; place < end; ++place)
        {
            EXPECT_EQ(LoadBytes(control.Get(), saved.substr(0, place)), E_FAIL) << place;
            for (const char damage : {'\x00', '\x7F', '\xFF'})
            {
                std::string bytes = saved;
                if (std::exchange(bytes[place], damage) != damage && SUCCEEDED(LoadBytes(control.Get(), bytes)))
                    Drawing{control.Get()};
            }
        }
    }
}

TEST(Picture, IsAlignedCutAndStretchedInsideItsBorder)
{
    const auto control = GreenControl();
    EXPECT_EQ(Drawing(control.Get()).At(0, 0), Green);
    control->put_BorderStyle(qvcpBorderStyleSunken);
    control->put_Picture(BitmapPicture(24, {10, 20}).Get());
    for (LONG align = 0; align < 9; ++align)
    {
        const POINT corner{2 + align % 3 * 25, 2 + align / 3 * 20};
        Put(control.Get(), L"PictureAlign", align);
        const Drawing drawing(control.Get());
        EXPECT_EQ(drawing.At(corner.x, corner.y), White) << align;
        EXPECT_EQ(drawing.At(corner.x + 9, corner.y + 19), 0U) << align;
    }

    control->put_Picture(BitmapPicture(24, {100, 50}).Get());
    const Drawing cut(control.Get(), {100, 100});
    EXPECT_EQ((std::vector{cut.At(2, 11), cut.At(2, 12), cut.At(0, 20), cut.At(-1, 20)}),
              (std::vector<COLORREF>{Green, White, GetSysColor(COLOR_BTNSHADOW), Red}));

    control->put_SizeToFit(VARIANT_TRUE);
    const Drawing stretched(control.Get());
    EXPECT_EQ(stretched.At(2, 2), White);
    EXPECT_EQ(stretched.At(61, 61), 0U);
}

} // namespace
} // namespace qv::test
