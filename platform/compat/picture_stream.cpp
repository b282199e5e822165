#include "platform/compat/picture_stream.h"

#include "platform/com/stream.h"
#include "platform/compat/picture_file.h"

namespace qv
{
namespace
{

constexpr DWORD PictureMark = 0x746C;

// An empty picture has an empty file.
std::string ReadPictureFile(IStream* stream)
{
    Require(ReadValue<DWORD>(stream) == PictureMark);
    const auto size = ReadValue<ULONG>(stream);
    RequireRemaining(stream, size);
    std::string file(size, '\0');
    ReadExact(stream, file.data(), size);
    if (!file.empty())
        RequireSoundPictureFile(file);
    return file;
}

void WritePictureFile(IStream* stream, std::string_view file)
{
    const auto size = static_cast<ULONG>(file.size());
    WriteValue(stream, PictureMark);
    WriteValue(stream, size);
    WriteExact(stream, file.data(), size);
}

bool IsIcon(IPicture& picture)
{
    SHORT type = PICTYPE_NONE;
    return SUCCEEDED(picture.get_Type(&type)) && type == PICTYPE_ICON;
}

// Throws when the picture's own saving fails or spoils it.
std::string FileSavedBy(IPicture& picture, BOOL clearDirty)
{
    const ComPtr<IStream> trial = MemoryStream();
    RequireOk(RequireInterface<IPersistStream>(&picture)->Save(trial.Get(), clearDirty));
    SeekTo(trial.Get(), 0);
    std::string file = ReadPictureFile(trial.Get());
    if (IsIcon(picture))
    {
        ComPtr<IPicture> loaded;
        SeekTo(trial.Get(), 0);
        RequireOk(OleLoadPicture(trial.Get(), 0, FALSE, IID_IPicture, loaded.PutVoid()));
        Require(PictureFileOf(*loaded) == PictureFileOf(picture));
    }
    return file;
}

} // namespace

void SavePicture(IUnknown* object, IStream* stream, BOOL clearDirty)
{
    const auto picture = RequireInterface<IPicture>(object);
    std::string file;
    if (FAILED(NoThrow([&] { file = FileSavedBy(*picture, clearDirty); })))
    {
        file = PictureFileOf(*picture);
        // Better to fail now than to write what would be refused later.
        RequireSoundPictureFile(file);
    }
    WritePictureFile(stream, file);
}

void LoadPicture(IPersistStream& picture, IStream* stream)
{
    const ComPtr<IStream> checked = MemoryStream();
    WritePictureFile(checked.Get(), ReadPictureFile(stream));
    SeekTo(checked.Get(), 0);
    RequireOk(picture.Load(checked.Get()));
}

ComPtr<IPictureDisp> ReloadedPicture(IPictureDisp* picture)
{
    const ComPtr<IStream> stream = MemoryStream();
    SavePicture(picture, stream.Get(), FALSE);
    SeekTo(stream.Get(), 0);

    ComPtr<IPictureDisp> copy;
    RequireOk(OleLoadPicture(stream.Get(), 0, FALSE, IID_IPictureDisp, copy.PutVoid()));
    return copy;
}

} // namespace qv
