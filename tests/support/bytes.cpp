/*
 * Builds form streams, form files and clipboard blocks byte by byte from descriptions, and reads
 * such data back as strings. FormBytes and ClipboardBytes share the header, item and trailer
 * writers, so that both follow the same version rules. Everything passes through memory or file
 * streams, whose position matters: writing leaves it at the end, and the readers rewind first.
 */
#include "tests/support/bytes.h"

#include "forms/foundation/clipboard_open.h"
#include "forms/foundation/form_file.h"

#include <algorithm>

namespace qv::test
{
namespace
{

UINT ItemsFormat()
{
    // Windows gives the same number for the same name throughout a session, which is how this
    // format meets the one that form editors register.
    static const UINT format = RegisterClipboardFormatA("{6D3F0B52-8A41-4E7C-B29D-40C5E1A7F938}");
    return format;
}

void WriteBytes(IStream* stream, std::string_view bytes)
{
    if (!bytes.empty())
        WriteExact(stream, bytes.data(), static_cast<ULONG>(bytes.size()));
}

// Version 1 has neither tag nor data size, version 2 adds the tag, and version 3 the size. Missing
// data writes the flag 0 and nothing more; empty data writes 1 and, from version 3, a size of
// zero.
void WriteItem(IStream* stream, const ItemDescription& item, DWORD version)
{
    WriteString(stream, item.name);
    if (version >= 2)
        WriteString(stream, item.tag);
    WriteValue(stream, item.rect);
    WriteValue(stream, item.classId);
    WriteValue(stream, DWORD{item.data.has_value()});
    if (item.data && version >= 3)
        CFormItemDataSize{item.data->size()}.Write(stream);
    WriteBytes(stream, item.data.value_or(""));
}

void WriteItems(IStream* stream, const FormDescription& form)
{
    CFormItemsHeader items{static_cast<LONG>(form.items.size())};
    // The header precedes the items, so the bounds are gathered first. UnionRect ignores empty
    // rectangles; {10, 10, 20, 20} and {30, 5, 40, 15} give {10, 5, 40, 20}.
    for (const ItemDescription& item : form.items)
        UnionRect(&items.bounds, &items.bounds, &item.rect);
    items.Write(stream);
    for (const ItemDescription& item : form.items)
        WriteItem(stream, item, form.version);
}

} // namespace

std::string Hex(std::string_view digits)
{
    std::string packed(digits);
    std::erase(packed, ' ');
    std::string bytes;
    // "0A FF" gives two bytes. An odd last digit becomes a byte of its own, and stoi throws where
    // no hexadecimal digit starts the pair.
    for (size_t at = 0; at < packed.size(); at += 2)
        bytes += static_cast<char>(std::stoi(packed.substr(at, 2), nullptr, 16));
    return bytes;
}

std::string Utf16(std::wstring_view text)
{
    // In memory order and without a terminator: "A" gives 41 00.
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

ComPtr<IStream> StreamOf(std::string_view bytes)
{
    ComPtr<IStream> stream = MemoryStream();
    WriteBytes(stream.Get(), bytes);
    SeekTo(stream.Get(), 0);
    return stream;
}

std::string BytesOf(IStream* stream)
{
    // Covers the whole stream wherever it stood, and leaves it at its end.
    std::string bytes(StreamSize(stream), '\0');
    SeekTo(stream, 0);
    ReadExact(stream, bytes.data(), static_cast<ULONG>(bytes.size()));
    return bytes;
}

std::string SavedBytes(IUnknown* object)
{
    const ComPtr<IStream> stream = MemoryStream();
    RequireOk(RequireInterface<IPersistStreamInit>(object)->Save(stream.Get(), FALSE));
    return BytesOf(stream.Get());
}

std::string FormBytes(const FormDescription& form)
{
    const ComPtr<IStream> stream = MemoryStream();
    // The version goes into the header and also steers WriteItem, so the two agree.
    CFormStreamHeader{.version = form.version}.Write(stream.Get());
    form.properties.Write(stream.Get());
    WriteItems(stream.Get(), form);
    WriteScriptSection(stream.Get(), form.script);
    CFormStreamTrailer().Write(stream.Get());
    return BytesOf(stream.Get());
}

std::string ClipboardBytes(const FormDescription& form)
{
    const ComPtr<IStream> stream = MemoryStream();
    CFormStreamHeader{.version = form.version}.Write(stream.Get());
    WriteItems(stream.Get(), form);
    CFormStreamTrailer().Write(stream.Get());
    return BytesOf(stream.Get());
}

void WriteFormFile(const std::wstring& path, std::string_view bytes)
{
    WriteBytes(FormFile::Create(path.c_str()).stream.Get(), bytes);
}

std::string ReadFormFile(const std::wstring& path)
{
    return BytesOf(FormFile::Open(path.c_str()).stream.Get());
}

std::string ClipboardItems(HWND window)
{
    const CClipboardOpen clipboard(window);
    const HGLOBAL block = GetClipboardData(ItemsFormat());
    Require(block);
    // The clipboard owns the block, so it is copied while the clipboard is open and not freed.
    // GlobalSize may exceed the size that was asked for, which leaves extra bytes at the end.
    std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
    return bytes;
}

void PutClipboardItems(HWND window, std::string_view bytes)
{
    // A block cannot be empty.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, std::max<size_t>(bytes.size(), 1));
    Require(block);
    std::ranges::copy(bytes, static_cast<char*>(GlobalLock(block)));
    GlobalUnlock(block);
    const CClipboardOpen clipboard(window);
    // EmptyClipboard makes the window the owner. Once SetClipboardData succeeds the system owns
    // the block; until then it is still ours to free.
    if (!EmptyClipboard() || !SetClipboardData(ItemsFormat(), block))
    {
        GlobalFree(block);
        Require(false);
    }
}

} // namespace qv::test
