#pragma once

#include "platform/com/stream.h"

#include <string>
#include <string_view>
#include <vector>

// The one record format of form files, clipboard data and undo snapshots. Numbers are little-endian,
// text is UTF-16, and nothing is padded. Whatever goes wrong throws a plain std::exception.
namespace qv
{

// Version 2 added the items' tags, version 3 the size in front of a control's data.
inline constexpr DWORD FormStreamVersion = 3;

// The mode is not stored: a reader has to know which one it has.
enum class FormStreamMode
{
    File,      // header, form properties, items, script, trailer
    Clipboard, // header, items, trailer
    Snapshot   // header, form properties, items, trailer
};

// A count of UTF-16 units, then the units. Reading cuts the text at its first null character.
void WriteString(IStream* stream, std::wstring_view text);
std::wstring ReadString(IStream* stream);

struct CFormStreamHeader
{
    static constexpr DWORD Magic = 0x0009C0F7;
    static constexpr GUID Tag{0x5B1E7A40, 0x93C2, 0x4D6F, {0xA1, 0x58, 0x7C, 0x0E, 0x32, 0xD9, 0x64, 0xB1}};

    DWORD magic = Magic;
    GUID tag = Tag;
    DWORD version = FormStreamVersion;
    DWORD reserved[2] = {};

    bool IsValid() const noexcept { return magic == Magic && tag == Tag; }
    void Write(IStream* stream) const { WriteValue(stream, *this); }
    // Also refuses a version that is newer than ours.
    static CFormStreamHeader Read(IStream* stream);
};

struct CFormPropertiesRecord
{
    std::wstring name;
    LONG width = 0;
    LONG height = 0;
    OLE_COLOR backColor = 0;
    OLE_COLOR foreColor = 0;

    void Write(IStream* stream) const;
    static CFormPropertiesRecord Read(IStream* stream);
};

struct CFormItemsHeader
{
    // Zero or less means no entries. Unchecked: read the entries one by one and reserve nothing.
    LONG count = 0;
    RECT bounds{};

    void Write(IStream* stream) const { WriteValue(stream, *this); }
    static CFormItemsHeader Read(IStream* stream) { return ReadValue<CFormItemsHeader>(stream); }
};

struct CFormItemRecord
{
    std::wstring name;
    std::wstring tag;
    RECT rect{};
    CLSID classId{};
    bool hasData = false;

    void Write(IStream* stream) const;
    static CFormItemRecord Read(IStream* stream, DWORD version);
};

struct CFormItemDataSize
{
    std::uint64_t size = 0;

    void Write(IStream* stream) const { WriteValue(stream, *this); }
    static CFormItemDataSize Read(IStream* stream);
};

struct CFormScriptHeader
{
    // Zero or less means no lines.
    LONG lineCount = 0;

    void Write(IStream* stream) const { WriteValue(stream, *this); }
    static CFormScriptHeader Read(IStream* stream);
};

struct CFormStreamTrailer
{
    static constexpr GUID Tag{0xC47D0E95, 0x1A6B, 0x4C83, {0x8F, 0x27, 0xE5, 0x49, 0xB3, 0x60, 0x1D, 0xCA}};

    GUID tag = Tag;
    DWORD reserved[2] = {};

    void Write(IStream* stream) const { WriteValue(stream, *this); }
    static CFormStreamTrailer Read(IStream* stream);
};

// Writes one item: its record and what the control saves. A control that has no stream persistence,
// or whose Save fails, is written without data.
void WriteItemEntry(IStream* stream, CFormItemRecord record, IUnknown* control);

// What the control of the record just read is to be loaded from: nothing, a stream of its own, or,
// below version 3, the form stream itself.
ComPtr<IStream> ReadItemData(IStream* stream, const CFormItemRecord& record, DWORD version);

void WriteScriptSection(IStream* stream, const std::vector<std::wstring>& lines);
std::vector<std::wstring> ReadScriptSection(IStream* stream);

} // namespace qv
