/*
 * Opens or creates a compound file together with the stream inside it that holds the form.
 */
#include "forms/foundation/form_file.h"

#include "forms/foundation/hresult.h"

namespace qv
{
namespace
{

constexpr wchar_t StreamName[] = L"QuillonForm";

} // namespace

FormFile FormFile::Open(const wchar_t* path)
{
    // Compound files allow a stream to be opened only with exclusive sharing, so the one mode
    // serves both calls.
    constexpr DWORD mode = STGM_SHARE_EXCLUSIVE | STGM_READ;
    FormFile file;
    RequireOk(StgOpenStorage(path, nullptr, mode, nullptr, 0, file.storage.Put()), E_FAIL);
    RequireOk(file.storage->OpenStream(StreamName, nullptr, mode, 0, file.stream.Put()), E_FAIL);
    return file;
}

FormFile FormFile::Create(const wchar_t* path)
{
    // Without STGM_TRANSACTED the storage is in direct mode, and changes need no commit to take
    // effect.
    constexpr DWORD mode = STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_WRITE;
    FormFile file;
    RequireOk(StgCreateDocfile(path, mode, 0, file.storage.Put()), E_FAIL);
    RequireOk(file.storage->CreateStream(StreamName, mode, 0, 0, file.stream.Put()), E_FAIL);
    return file;
}

} // namespace qv
