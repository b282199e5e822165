/*
 * Writes the designed form as a header, the form's properties, its items, the script and a
 * trailer, and reads it back in the same order. Snapshots, clipboard data and files share this
 * layout, but the clipboard goes without the properties and only a file has the script. Reading
 * builds staged items beside the present ones, so a failure on the way leaves the form's own items
 * alone. Files pass through a memory stream in both directions.
 */
#include "forms/editor/form_document.h"

#include "forms/editor/drag_geometry.h"
#include "forms/editor/replacement_file.h"
#include "forms/foundation/form_file.h"

#include "qv_forms.h"

namespace qv::AxFormEditor
{
namespace
{

void WriteFormProperties(IStream* stream, const DesignedForm& form)
{
    const SIZE size = SizeOf(form.ClientRect());
    const FormColors colors = form.FormWindow.GetColors();
    CFormPropertiesRecord{form.FormName, size.cx, size.cy, colors.back, colors.fore}.Write(stream);
}

StagedForm ReadFormProperties(IStream* stream)
{
    const auto record = CFormPropertiesRecord::Read(stream);
    // The editor writes no size outside the limits, but a file from elsewhere may hold any.
    return {record.name, LimitedFormSize({record.width, record.height}), {record.backColor, record.foreColor}};
}

// The count and the bounding rectangle go first: the reader loops by the one, and PasteItems
// places the block by the other.
void WriteItems(IStream* stream, const ItemVector& items)
{
    CFormItemsHeader{static_cast<LONG>(items.size()), GetBoundingRect(items)}.Write(stream);
    for (const ItemPtr& item : items)
    {
        WriteItemEntry(stream, {item->Name, item->Tag, item->GetItemRect(), item->HostWindow.ControlClassId()},
                       item->HostWindow.Control<IUnknown>().Get());
    }
}

// Each control has to load before the next record is read: in old streams only it knows where its data ends.
template <class Create>
void ReadItems(IStream* stream, DWORD version, Create create)
{
    const auto header = CFormItemsHeader::Read(stream);
    for (LONG left = header.count; left > 0; --left)
    {
        const auto record = CFormItemRecord::Read(stream, version);
        create(record, ReadItemData(stream, record, version).Get(), header.bounds);
    }
}

} // namespace

// The script may be null unless the mode is File, which saves it between the items and the
// trailer.
ComPtr<IStream> WriteFormStream(const DesignedForm& form, FormStreamMode mode, IScript* script)
{
    ComPtr<IStream> stream = MemoryStream();
    CFormStreamHeader().Write(stream.Get());
    if (mode != FormStreamMode::Clipboard)
        WriteFormProperties(stream.Get(), form);
    WriteItems(stream.Get(), mode == FormStreamMode::Clipboard ? form.Items.GetSelectedItems() : form.Items.All());
    if (mode == FormStreamMode::File)
        RequireOk(script->SaveToStream(stream.Get()));
    CFormStreamTrailer().Write(stream.Get());
    return stream;
}

StagedForm ReadFormStream(const DesignedForm& form, IStream* stream, IScript* script)
{
    const DWORD version = CFormStreamHeader::Read(stream).version;
    StagedForm staged = ReadFormProperties(stream);
    ReadItems(stream, version, [&](const CFormItemRecord& record, IStream* data, const RECT&) {
        staged.items.push_back(form.StageItem(record, data, staged.colors));
    });
    form.NameStagedItems(staged.items, staged.name);

    // The script section is first read past, so that the trailer is checked before the script
    // object is touched. Then the stream goes back to the start of the section for the real load,
    // which is the last step.
    const std::uint64_t scriptSection = StreamPosition(stream);
    if (script)
        ReadScriptSection(stream);
    CFormStreamTrailer::Read(stream);
    if (script)
    {
        SeekTo(stream, scriptSection);
        RequireOk(script->LoadFromStream(stream, static_cast<LONG>(version)));
    }
    return staged;
}

ItemVector PasteItems(DesignedForm& form, IStream* stream)
{
    ItemVector pasted;
    const DWORD version = CFormStreamHeader::Read(stream).version;
    ReadItems(stream, version, [&](const CFormItemRecord& record, IStream* data, const RECT& block) {
        const CFormItemRecord placed{.name = L"",
                                     .tag = L"",
                                     .rect = Clamped(record.rect, form.ClientRect(), TopLeft(block)),
                                     .classId = record.classId};
        pasted.push_back(form.StageItem(placed, data, form.FormWindow.GetColors()));
    });
    CFormStreamTrailer::Read(stream);
    // Only now do the items join the form: a trailer that cannot be read throws before this line.
    form.AddStagedItems(pasted);
    return pasted;
}

void SaveFormFile(const DesignedForm& form, IScript& script, const wchar_t* path)
{
    ReplacementFile replacement(path);
    {
        // The inner scope closes the file before the replacement is committed. If anything throws
        // earlier, that last step is not reached and the old file stays.
        const FormFile file = FormFile::Create(replacement.Path());
        RequireOk(CopyWhole(WriteFormStream(form, FormStreamMode::File, &script).Get(), file.stream.Get()));
        // Closing writes what is left too, but cannot say that it has failed.
        RequireOk(file.stream->Commit(STGC_DEFAULT));
        RequireOk(file.storage->Commit(STGC_DEFAULT));
    }
    replacement.Commit();
}

StagedForm LoadFormFile(const DesignedForm& form, IScript& script, const wchar_t* path)
{
    // The file is copied into memory and let go at the end of this statement, so it is not held
    // open while the controls and the script load.
    const ComPtr<IStream> stream = MemoryCopyOf(FormFile::Open(path).stream.Get());
    return ReadFormStream(form, stream.Get(), &script);
}

} // namespace qv::AxFormEditor
