#pragma once

#include "forms/foundation/form_stream.h"
#include "platform/com/com_ptr.h"
#include "platform/com/object.h"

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

// A stream of a test's own, as little of one as some containers give a control: it can read and seek its
// bytes, and every other call gives E_NOTIMPL. A test overrides the calls that it is about.
class BareStream : public Implements<IStream>
{
public:
    explicit BareStream(std::string_view bytes = {}) : m_bytes(StreamOf(bytes)) {}

    std::string Bytes() const { return BytesOf(m_bytes.Get()); }

    STDMETHODIMP Read(void* buffer, ULONG size, ULONG* read) override { return m_bytes->Read(buffer, size, read); }
    STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override
    {
        return m_bytes->Seek(move, origin, position);
    }
    STDMETHODIMP Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP Commit(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream** clone) override { return NullOut(clone, E_NOTIMPL); }

protected:
    const ComPtr<IStream> m_bytes;
};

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
// What the clipboard holds of the same items: neither the form's properties nor its script.
std::string ClipboardBytes(const FormDescription& form);

// The content of a form file's stream.
void WriteFormFile(const std::wstring& path, std::string_view bytes);
std::string ReadFormFile(const std::wstring& path);

// The stream of items that form editors keep on the clipboard, under a format of their own. The window
// is the clipboard's owner while it is open.
std::string ClipboardItems(HWND window);
void PutClipboardItems(HWND window, std::string_view bytes);

} // namespace qv::test
