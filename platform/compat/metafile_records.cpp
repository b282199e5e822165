#include "platform/compat/metafile_records.h"

#include "platform/compat/dib_layout.h"
#include "platform/compat/file_bytes.h"

#include <cstddef>

namespace qv
{
namespace
{

using Size = std::uint64_t;

template <class Point>
void RequirePoints(std::string_view record)
{
    constexpr size_t start = offsetof(EMRPOLYLINE, aptl);
    Slice(record, start, Size{ValueAt<DWORD>(record, offsetof(EMRPOLYLINE, cptl))} * sizeof(Point));
}

// The number of points in each figure, then the points of all. Returns how many those are.
template <class Count, class Point>
Size RequireFigures(std::string_view record, Size start, Size figures)
{
    Size points = 0;
    for (Size figure = 0; figure < figures; ++figure)
        points += ValueAt<Count>(record, start + figure * sizeof(Count));
    Slice(record, start + figures * sizeof(Count), points * sizeof(Point));
    return points;
}

template <class Point>
void RequireFigures(std::string_view record)
{
    constexpr size_t start = offsetof(EMRPOLYPOLYLINE, aPolyCounts);
    const Size figures = ValueAt<DWORD>(record, offsetof(EMRPOLYPOLYLINE, nPolys));
    const Size points = ValueAt<DWORD>(record, offsetof(EMRPOLYPOLYLINE, cptl));
    Require(RequireFigures<DWORD, Point>(record, start, figures) == points);
}

void RequireText(std::string_view record, Size characterSize, Size place = offsetof(EMREXTTEXTOUTW, emrtext))
{
    const auto text = ValueAt<EMRTEXT>(record, place);
    Slice(record, text.offString, text.nChars * characterSize);
    if (text.offDx != 0)
        Slice(record, text.offDx, Size{text.nChars} * sizeof(DWORD) * (text.fOptions & ETO_PDY ? 2 : 1));
}

void RequireTexts(std::string_view record, Size characterSize)
{
    const Size count = ValueAt<DWORD>(record, offsetof(EMRPOLYTEXTOUTW, cStrings));
    for (Size index = 0; index < count; ++index)
        RequireText(record, characterSize, offsetof(EMRPOLYTEXTOUTW, aemrtext) + index * sizeof(EMRTEXT));
}

// Every record with a bitmap locates it by these four numbers, which stand at `place`.
void RequireBitmap(std::string_view record, size_t place, bool allRows = true)
{
    struct Location
    {
        DWORD infoOffset, infoSize, bitsOffset, bitsSize;
    };
    const auto location = ValueAt<Location>(record, place);
    if (location.infoOffset == 0)
        return;
    Slice(record, location.infoOffset, location.infoSize);
    Slice(record, location.bitsOffset, location.bitsSize);
    const DibLayout layout = LayoutOfDib(record.substr(location.infoOffset));
    if (allRows)
        Slice(record, location.bitsOffset, layout.bitsSize);
}

void RequireRegion(std::string_view record, size_t sizePlace, size_t start)
{
    const std::string_view region = Slice(record, start, ValueAt<DWORD>(record, sizePlace));
    if (!region.empty())
        Slice(region, sizeof(RGNDATAHEADER), Size{ValueAt<RGNDATAHEADER>(region).nCount} * sizeof(RECT));
}

void RequireObject(std::string_view record, WORD objects, bool mayBeStock = false, size_t place = sizeof(EMR))
{
    const auto index = ValueAt<DWORD>(record, place);
    Require(index < objects || (mayBeStock && (index ^ ENHMETA_STOCK_OBJECT) <= DC_PEN));
}

void RequireSoundRecord(std::string_view record, WORD objects)
{
    switch (ValueAt<EMR>(record).iType)
    {
    case EMR_SELECTOBJECT:
    case EMR_SELECTPALETTE:
        return RequireObject(record, objects, true);
    case EMR_DELETEOBJECT:
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN:
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_EXTCREATEFONTINDIRECTW:
    case EMR_CREATEPALETTE:
    case EMR_SETPALETTEENTRIES:
    case EMR_RESIZEPALETTE:
        return RequireObject(record, objects);
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
        RequireObject(record, objects);
        return RequireBitmap(record, offsetof(EMRCREATEMONOBRUSH, offBmi));
    case EMR_POLYBEZIER:
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO:
    case EMR_POLYDRAW:
        return RequirePoints<POINTL>(record);
    case EMR_POLYBEZIER16:
    case EMR_POLYGON16:
    case EMR_POLYLINE16:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16:
    case EMR_POLYDRAW16:
        return RequirePoints<POINTS>(record);
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYGON:
        return RequireFigures<POINTL>(record);
    case EMR_POLYPOLYLINE16:
    case EMR_POLYPOLYGON16:
        return RequireFigures<POINTS>(record);
    case EMR_EXTTEXTOUTA:
        return RequireText(record, sizeof(char));
    case EMR_EXTTEXTOUTW:
        return RequireText(record, sizeof(wchar_t));
    case EMR_POLYTEXTOUTA:
        return RequireTexts(record, sizeof(char));
    case EMR_POLYTEXTOUTW:
        return RequireTexts(record, sizeof(wchar_t));
    case EMR_PLGBLT:
        return RequireBitmap(record, offsetof(EMRPLGBLT, offBmiSrc));
    case EMR_BITBLT:
    case EMR_STRETCHBLT:
    case EMR_MASKBLT:
    case EMR_ALPHABLEND:
    case EMR_TRANSPARENTBLT:
        return RequireBitmap(record, offsetof(EMRBITBLT, offBmiSrc));
    case EMR_STRETCHDIBITS:
        return RequireBitmap(record, offsetof(EMRSTRETCHDIBITS, offBmiSrc));
    case EMR_SETDIBITSTODEVICE:
        return RequireBitmap(record, offsetof(EMRSETDIBITSTODEVICE, offBmiSrc), false);
    case EMR_EXTSELECTCLIPRGN:
        return RequireRegion(record, offsetof(EMREXTSELECTCLIPRGN, cbRgnData), offsetof(EMREXTSELECTCLIPRGN, RgnData));
    case EMR_PAINTRGN:
    case EMR_INVERTRGN:
        return RequireRegion(record, offsetof(EMRPAINTRGN, cbRgnData), offsetof(EMRPAINTRGN, RgnData));
    case EMR_FILLRGN:
        RequireObject(record, objects, true, offsetof(EMRFILLRGN, ihBrush));
        return RequireRegion(record, offsetof(EMRFILLRGN, cbRgnData), offsetof(EMRFILLRGN, RgnData));
    case EMR_FRAMERGN:
        RequireObject(record, objects, true, offsetof(EMRFRAMERGN, ihBrush));
        return RequireRegion(record, offsetof(EMRFRAMERGN, cbRgnData), offsetof(EMRFRAMERGN, RgnData));
    }
}

// An old record is its size in words, its function, and words that are the function's arguments.
constexpr size_t FunctionPlace = sizeof(DWORD);
constexpr size_t ArgumentsPlace = FunctionPlace + sizeof(WORD);
constexpr WORD LastFunction = 0;

// A record that only fills has one more argument in place of the bitmap.
void RequirePackedBitmap(std::string_view record, size_t arguments, WORD usage = DIB_RGB_COLORS)
{
    const size_t start = ArgumentsPlace + arguments * sizeof(WORD);
    const auto function = ValueAt<WORD>(record, FunctionPlace);
    if ((function == META_DIBBITBLT || function == META_DIBSTRETCHBLT) && record.size() == start + sizeof(WORD))
        return;
    // A colour table of palette indexes is smaller than the layout says, so it is left out of the sum.
    Require(usage == DIB_RGB_COLORS || usage == DIB_PAL_COLORS);
    const DibLayout layout = LayoutOfDib(record.substr(start));
    Slice(record, start + (usage == DIB_RGB_COLORS ? layout.infoSize : sizeof(BITMAPCOREHEADER)), layout.bitsSize);
}

void RequireSoundOldRecord(std::string_view record, WORD objects)
{
    const auto word = [&](size_t index) { return ValueAt<WORD>(record, ArgumentsPlace + index * sizeof(WORD)); };
    switch (ValueAt<WORD>(record, FunctionPlace))
    {
    case META_SELECTOBJECT:
    case META_SELECTPALETTE:
    case META_DELETEOBJECT:
        return Require(word(0) < objects);
    case META_POLYGON:
    case META_POLYLINE:
        RequireFigures<WORD, POINTS>(record, ArgumentsPlace, 1);
        return;
    case META_POLYPOLYGON:
        RequireFigures<WORD, POINTS>(record, ArgumentsPlace + sizeof(WORD), word(0));
        return;
    case META_TEXTOUT:
        // The length, the text, and the point.
        Slice(record, ArgumentsPlace + sizeof(WORD), word(0) + sizeof(POINTS));
        return;
    case META_EXTTEXTOUT:
        // The point, the length, the options, and the text.
        Slice(record, ArgumentsPlace + 4 * sizeof(WORD), word(2));
        return;
    case META_DIBCREATEPATTERNBRUSH:
        return RequirePackedBitmap(record, 2, word(1));
    case META_DIBBITBLT:
        return RequirePackedBitmap(record, 8);
    case META_DIBSTRETCHBLT:
        return RequirePackedBitmap(record, 10);
    case META_STRETCHDIB:
        return RequirePackedBitmap(record, 11, word(2));
    }
}

} // namespace

void RequireSoundEnhancedMetafile(std::string_view bytes)
{
    // The header has grown over time; these members have always been there.
    const auto objects = ValueAt<WORD>(bytes, offsetof(ENHMETAHEADER, nHandles));
    std::string_view rest = Slice(bytes, 0, ValueAt<DWORD>(bytes, offsetof(ENHMETAHEADER, nBytes)));
    Slice(rest, 0, offsetof(ENHMETAHEADER, cbPixelFormat));
    Require(objects != 0);

    for (EMR head{}; head.iType != EMR_EOF; rest.remove_prefix(head.nSize))
    {
        head = ValueAt<EMR>(rest);
        RequireSoundRecord(Slice(rest, 0, head.nSize), objects);
    }
}

void RequireSoundMetafile(std::string_view bytes)
{
    const auto header = ValueAt<METAHEADER>(bytes);
    Require(header.mtHeaderSize * sizeof(WORD) == sizeof header);
    const std::string_view all = Slice(bytes, 0, Size{header.mtSize} * sizeof(WORD));
    for (std::string_view rest = all.substr(sizeof header); !rest.empty();)
    {
        if (ValueAt<WORD>(rest, FunctionPlace) == LastFunction)
            return;
        const std::string_view record = Slice(rest, 0, Size{ValueAt<DWORD>(rest)} * sizeof(WORD));
        RequireSoundOldRecord(record, header.mtNoObjects);
        rest.remove_prefix(record.size());
    }
}

} // namespace qv
