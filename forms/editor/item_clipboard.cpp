#include "forms/editor/item_clipboard.h"

#include "forms/editor/form_document.h"
#include "forms/foundation/clipboard_open.h"
#include "forms/foundation/owned_ptr.h"

namespace qv::AxFormEditor
{
namespace
{

constexpr char FormatName[] = "{6D3F0B52-8A41-4E7C-B29D-40C5E1A7F938}";

// The block stays with whoever owns it.
ComPtr<IStream> StreamOn(HGLOBAL block)
{
    ComPtr<IStream> stream;
    Require(block && SUCCEEDED(CreateStreamOnHGlobal(block, FALSE, stream.Put())));
    return stream;
}

} // namespace

void ItemClipboard::RegisterFormat()
{
    ClipboardFormat = RegisterClipboardFormatA(FormatName);
    Require(ClipboardFormat != 0);
}

void ItemClipboard::CopyToClipboard() const
{
    OwnedGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD | GMEM_SHARE, 0));
    RequireOk(CopyWhole(WriteFormStream(m_form, FormStreamMode::Clipboard).Get(), StreamOn(block.get()).Get()));

    const CClipboardOpen clipboard(m_form.EditorWindow());
    Require(EmptyClipboard() && SetClipboardData(ClipboardFormat, block.get()));
    block.release();
}

ItemVector ItemClipboard::PasteFromClipboard() const
{
    return PasteItems(m_form, ReadData().Get());
}

// A copy, so that the clipboard is free again while the controls load.
ComPtr<IStream> ItemClipboard::ReadData() const
{
    const CClipboardOpen clipboard(m_form.EditorWindow());
    return MemoryCopyOf(StreamOn(GetClipboardData(ClipboardFormat)).Get());
}

} // namespace qv::AxFormEditor
