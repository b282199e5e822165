#pragma once

#include "forms/foundation/form_stream.h"
#include "platform/com/com_ptr.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Bytes travel through the tests as std::string.
namespace qv::test
{

// Pairs of hexadecimal digits; blanks are ignored.
std::string Hex(std::string_view digits);
std::string Utf16(std::wstring_view text);

// Positioned at its start.
ComPtr<IStream> StreamOf(std::string_view bytes);
std::string BytesOf(IStream* stream);

// What the object's IPersistStreamInit writes.
std::string SavedBytes(IUnknown* object);

struct ItemDescription
{
    std::wstring name;
    CLSID classId;
    RECT rect;
    std::wstring tag = L"";
    std::optional<std::string> data = std::nullopt;
};

struct FormDescription
{
    CFormPropertiesRecord properties{L"Form", 300, 200, 0xC0FFC0, 0x000080};
    std::vector<ItemDescription> items = {};
    std::vector<std::wstring> script = {};
    DWORD version = FormStreamVersion;
};

// The form stream of a form file, in the description's version.
std::string FormBytes(const FormDescription& form);

// The content of a form file's stream.
void WriteFormFile(const std::wstring& path, std::string_view bytes);
std::string ReadFormFile(const std::wstring& path);

// The stream of items that form editors keep on the clipboard, under a format of their own. The window
// is the clipboard's owner while it is open.
std::string ClipboardItems(HWND window);
void PutClipboardItems(HWND window, std::string_view bytes);

} // namespace qv::test
