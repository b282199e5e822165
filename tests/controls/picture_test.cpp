/*
 * Checks that pictures of many kinds are stored, saved, loaded and drawn correctly, and that
 * damaged data does no harm. Most tests put a picture into a control without a window, turn the
 * control into bytes and load these again, sometimes after changing them. Drawing then has the
 * control paint into an off-screen canvas whose pixels are compared. The byte tests depend on the
 * two layout constants below, which say where the picture lies in the saved data.
 */
#include "tests/controls/placed.h"
#include "tests/support/pictures.h"

#include <map>

namespace qv::test
{
namespace
{

// Where a saved control has the byte count of its picture, and how much follows the picture.
constexpr size_t CountPlace = 48;
constexpr size_t TailSize = 16;

// Holds functions rather than pictures, so that each use gets a new object and no test sees what
// another did to it.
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
        // The red margin reaches 10 pixels beyond the bounds, where anything drawn outside them
        // would show.
        m_canvas.Fill(Inflated(m_bounds, 10, 10), Red);
        OleDraw(control, DVASPECT_CONTENT, m_canvas, &m_bounds);
    }

    // Coordinates count from the control's corner. Negative ones lie on the canvas only if that
    // corner was moved inwards.
    COLORREF At(LONG x, LONG y) const { return GetPixel(m_canvas, m_bounds.left + x, m_bounds.top + y); }

private:
    const RECT m_bounds;
    // Must be declared before the canvas that is made from it, because members are initialized in
    // order of declaration.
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
    // An icon is transparent at this point and shows the green background, where the other samples
    // are white.
    EXPECT_EQ(drawing.At(44, 20), isIcon ? Green : White);
    // Down the middle, green above and below the sample proves that it is centred and not
    // stretched. Its white part is on top and the black one below.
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
            // A put by value stores a copy, a put by reference the caller's own object.
            EXPECT_EQ(stored == picture, byReference);
            ExpectSampleInTheMiddle(control.Get(), name.starts_with("icon"));

            // Twice, because a picture that was loaded saves in another way than one that was made.
            for (int round = 0; round < 2; ++round)
            {
                const auto next = CreateObject<IQvPicture>(CLSID_CQvPicture);
                EXPECT_NO_THROW(EXPECT_EQ(LoadBytes(next.Get(), SavedBytes(control.Get())), S_OK));
                // The loaded control becomes the source of the next round, so the second save
                // starts from a picture that was loaded.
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
    // The image is 35 bytes long, hex 23, and the count is stored with its low byte first. The
    // file's bytes must follow it unchanged.
    EXPECT_EQ(saved.substr(CountPlace, 4 + gif.size()), Hex("23000000") + gif);
    EXPECT_EQ(LoadBytes(control.Get(), saved), S_OK);
}

// A metafile that was recorded for a printer may hold its images as they were compressed.
TEST(Picture, AMetafileMayHoldJpegAndPngImages)
{
    const auto control = GreenControl();
    ASSERT_EQ(control->put_Picture(EnhancedMetafilePicture().Get()), S_OK);
    const std::string saved = SavedBytes(control.Get());
    // Cuts out the metafile alone: what lies between the 4 bytes of the count and the tail.
    const std::string plain = saved.substr(CountPlace + 4, saved.size() - TailSize - CountPlace - 4);

    for (const DWORD compression : {BI_JPEG, BI_PNG})
    {
        struct
        {
            EMRSTRETCHDIBITS record;
            BITMAPINFOHEADER header;
            char image[16];
        } added{};
        // The record, its bitmap header and the image bytes lie one after the other, so the
        // offsets are sums of the sizes before them. The target size stays 0 by 0, so the record
        // draws nothing and the sample must look as before.
        added.record.emr = {EMR_STRETCHDIBITS, sizeof added};
        added.record.offBmiSrc = sizeof added.record;
        added.record.cbBmiSrc = sizeof added.header;
        added.record.offBitsSrc = sizeof added - sizeof added.image;
        added.record.cbBitsSrc = sizeof added.image;
        added.header = {sizeof added.header, 8, 8, 1, 0, compression, sizeof added.image, 0, 0, 0, 0};

        std::string file = plain;
        auto& header = *reinterpret_cast<ENHMETAHEADER*>(file.data());
        // The metafile's header states its total size and number of records, and both must include
        // the new one.
        header.nBytes += sizeof added;
        ++header.nRecords;
        // The first record is the header itself, so its size is the place to insert. The reference
        // into the string must not be used after this, as the insertion may move the bytes.
        file.insert(header.nSize, reinterpret_cast<const char*>(&added), sizeof added);

        ASSERT_EQ(control->put_Picture(PictureInFile(file).Get()), S_OK) << compression;
        EXPECT_EQ(LoadBytes(control.Get(), SavedBytes(control.Get())), S_OK);
        ExpectSampleInTheMiddle(control.Get(), false);
    }
}

TEST(Picture, DamagedBytesAreRefusedOrDrawnButNeverFollowed)
{
    for (const char* const name : {"1 bit", "32 bits", "icon", "enhanced metafile", "metafile"})
    {
        SCOPED_TRACE(name);
        const auto control = GreenControl();
        control->putref_Picture(Samples.at(name)().Get());
        const std::string saved = SavedBytes(control.Get());
        // The count claims nearly 2 GB, far more than the bytes that follow.
        EXPECT_EQ(LoadBytes(control.Get(), std::string(saved).replace(CountPlace, 4, Hex("F0FFFF7F"))), E_FAIL);

        // Beyond its headers, a bitmap is only pixels.
        const size_t end = std::string_view(name).ends_with("metafile") ? saved.size() - TailSize : CountPlace + 80;
        for (size_t place = CountPlace; place < end; ++place)
        {
            // Cut off anywhere from the count on, the data is incomplete and must fail.
            EXPECT_EQ(LoadBytes(control.Get(), saved.substr(0, place)), E_FAIL) << place;
            for (const char damage : {'\x00', '\x7F', '\xFF'})
            {
                std::string bytes = saved;
                // A byte that already has the value is skipped, because nothing would be damaged.
                // Loading may fail or succeed, but what loads must also survive being drawn.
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
        // The 2 pixel border leaves 60 of the 64, so a picture of 10 by 20 has steps of (60 - 10)
        // / 2 = 25 across and (60 - 20) / 2 = 20 down. Values run row by row: 5 is column 2 of row
        // 1, with its corner at 52, 22.
        const POINT corner{2 + align % 3 * 25, 2 + align / 3 * 20};
        Put(control.Get(), L"PictureAlign", align);
        const Drawing drawing(control.Get());
        EXPECT_EQ(drawing.At(corner.x, corner.y), White) << align;
        EXPECT_EQ(drawing.At(corner.x + 9, corner.y + 19), 0U) << align;
    }

    // The alignment is still the last one, bottom right. At 50 high the picture starts in row 62 -
    // 50 = 12, and being 100 wide it is cut at the left border. The corner is moved inwards so
    // that the pixel left of the control can be read.
    control->put_Picture(BitmapPicture(24, {100, 50}).Get());
    const Drawing cut(control.Get(), {100, 100});
    EXPECT_EQ((std::vector{cut.At(2, 11), cut.At(2, 12), cut.At(0, 20), cut.At(-1, 20)}),
              (std::vector<COLORREF>{Green, White, GetSysColor(COLOR_BTNSHADOW), Red}));

    // The picture now fills the 60 by 60 inside, from 2 to 61 both ways, whatever its own
    // proportions.
    control->put_SizeToFit(VARIANT_TRUE);
    const Drawing stretched(control.Get());
    EXPECT_EQ(stretched.At(2, 2), White);
    EXPECT_EQ(stretched.At(61, 61), 0U);
}

} // namespace
} // namespace qv::test
