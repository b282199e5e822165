/*
 * Reads and writes the parts of a form's stream: strings, headers, records, control data and
 * script lines. The functions work at the stream's current position, so they must be called in the
 * order in which the parts are stored. An item is a record, followed by the control's data if it
 * saved any. Reading takes the version into account, while writing uses the newest layout. Counts
 * and sizes are checked against the rest of the stream before they are relied on.
 */
#include "forms/foundation/form_stream.h"

#include <algorithm>
#include <utility>

namespace qv
{
namespace
{

// These structures are read whole, so a change of size would shift everything that follows them in
// existing files.
static_assert(sizeof(CFormStreamHeader) == 32 && sizeof(CFormItemsHeader) == 20 && sizeof(CFormItemDataSize) == 8 &&
              sizeof(CFormScriptHeader) == 4 && sizeof(CFormStreamTrailer) == 24);

constexpr DWORD FirstVersionWithTags = 2;
constexpr DWORD FirstVersionWithDataSizes = 3;

// Null when the control has nothing to save, or fails to.
ComPtr<IStream> SavedStateOf(IUnknown* control)
{
    const auto saveWith = [](const auto& persist) -> ComPtr<IStream> {
        const ComPtr<IStream> data = MemoryStream();
        return SUCCEEDED(persist->Save(data.Get(), TRUE)) ? data : nullptr;
    };
    // A control that has this interface but fails to save is not tried again through
    // IPersistStreamInit.
    if (const auto persist = Query<IPersistStream>(control))
        return saveWith(persist);
    if (const auto persist = Query<IPersistStreamInit>(control))
        return saveWith(persist);
    return nullptr;
}

} // namespace

// The count is in characters and no terminator is written: "Tab" is stored as 3 and then 6 bytes.
void WriteString(IStream* stream, std::wstring_view text)
{
    WriteValue(stream, static_cast<DWORD>(text.size()));
    if (!text.empty())
        WriteExact(stream, text.data(), static_cast<ULONG>(text.size() * sizeof(wchar_t)));
}

std::wstring ReadString(IStream* stream)
{
    // The sum is done in 64 bits because doubling a large DWORD would overflow: 0x80000000 units
    // are 0x100000000 bytes, which the range check below then rejects.
    const std::uint64_t units = ReadValue<DWORD>(stream);
    const std::uint64_t size = units * sizeof(wchar_t);

    // Nearly every string is short, and needs neither a buffer of its own nor a look at the stream's size.
    if (wchar_t buffer[1024]; units < std::size(buffer))
    {
        ReadExact(stream, buffer, static_cast<ULONG>(size));
        buffer[units] = L'\0';
        // At most 1023 units get here, which leaves room for the terminator. The conversion stops
        // at the first null character, as the resize does for longer strings.
        return buffer;
    }

    Require(std::in_range<ULONG>(size));
    // Comes before the allocation, so that a damaged count fails here and does not claim gigabytes
    // first.
    RequireRemaining(stream, size);
    std::wstring text(static_cast<size_t>(units), L'\0');
    ReadExact(stream, text.data(), static_cast<ULONG>(size));
    // Without a null character find returns npos, which is greater than the size, so the minimum
    // keeps the whole text.
    text.resize(std::min(text.find(L'\0'), text.size()));
    return text;
}

CFormStreamHeader CFormStreamHeader::Read(IStream* stream)
{
    const auto header = ReadValue<CFormStreamHeader>(stream);
    // Older versions are accepted, and the readers below allow for them.
    Require(header.IsValid() && header.version <= FormStreamVersion);
    return header;
}

void CFormPropertiesRecord::Write(IStream* stream) const
{
    WriteString(stream, name);
    WriteValue(stream, width);
    WriteValue(stream, height);
    WriteValue(stream, backColor);
    WriteValue(stream, foreColor);
}

CFormPropertiesRecord CFormPropertiesRecord::Read(IStream* stream)
{
    // Braced initialisers are evaluated from left to right, so the reads follow the order of
    // Write. Ordinary function arguments would not promise that.
    return {ReadString(stream), ReadValue<LONG>(stream), ReadValue<LONG>(stream), ReadValue<OLE_COLOR>(stream),
            ReadValue<OLE_COLOR>(stream)};
}

void CFormItemRecord::Write(IStream* stream) const
{
    WriteString(stream, name);
    WriteString(stream, tag);
    WriteValue(stream, rect);
    WriteValue(stream, classId);
    WriteValue(stream, DWORD{hasData});
}

CFormItemRecord CFormItemRecord::Read(IStream* stream, DWORD version)
{
    // A version 1 record has no tag, so nothing may be read for it or the rectangle would start
    // too late.
    return {ReadString(stream), version >= FirstVersionWithTags ? ReadString(stream) : L"", ReadValue<RECT>(stream),
            ReadValue<CLSID>(stream), ReadValue<DWORD>(stream) != 0};
}

CFormItemDataSize CFormItemDataSize::Read(IStream* stream)
{
    const auto record = ReadValue<CFormItemDataSize>(stream);
    RequireRemaining(stream, record.size);
    return record;
}

CFormScriptHeader CFormScriptHeader::Read(IStream* stream)
{
    // A count of 3 needs at least 12 more bytes. A negative count needs none, and
    // ReadScriptSection then returns no lines.
    const auto header = ReadValue<CFormScriptHeader>(stream);
    // Even an empty line has its count.
    RequireRemaining(stream, std::uint64_t{sizeof(DWORD)} * std::max<LONG>(header.lineCount, 0));
    return header;
}

CFormStreamTrailer CFormStreamTrailer::Read(IStream* stream)
{
    const auto trailer = ReadValue<CFormStreamTrailer>(stream);
    Require(trailer.tag == Tag);
    return trailer;
}

void WriteItemEntry(IStream* stream, CFormItemRecord record, IUnknown* control)
{
    // The control is saved to memory first because the record, which comes before the data, has to
    // say whether there is any.
    const ComPtr<IStream> data = SavedStateOf(control);
    record.hasData = data != nullptr;
    record.Write(stream);
    if (!data)
        return;
    const CFormItemDataSize dataSize{StreamSize(data.Get())};
    dataSize.Write(stream);
    // Saving left the position at the end of the data.
    SeekTo(data.Get(), 0);
    CopyExact(data.Get(), stream, dataSize.size);
}

ComPtr<IStream> ReadItemData(IStream* stream, const CFormItemRecord& record, DWORD version)
{
    if (!record.hasData)
        return nullptr;
    // Older data has no size in front, so the control reads from the form's own stream. The next
    // record is found only if it takes exactly what it once saved.
    if (version < FirstVersionWithDataSizes)
        return stream;
    ComPtr<IStream> data = MemoryStream();
    // With a copy, the form's stream moves past the data however much of it the control reads.
    CopyExact(stream, data.Get(), CFormItemDataSize::Read(stream).size);
    SeekTo(data.Get(), 0);
    return data;
}

void WriteScriptSection(IStream* stream, const std::vector<std::wstring>& lines)
{
    CFormScriptHeader{static_cast<LONG>(lines.size())}.Write(stream);
    for (const std::wstring& line : lines)
        WriteString(stream, line);
}

std::vector<std::wstring> ReadScriptSection(IStream* stream)
{
    std::vector<std::wstring> lines;
    for (LONG left = CFormScriptHeader::Read(stream).lineCount; left > 0; --left)
        lines.push_back(ReadString(stream));
    return lines;
}

} // namespace qv
