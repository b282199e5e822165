/*
 * Stacks snapshots as streams of one storage, each named by its level, with "0" at the bottom.
 */
#include "forms/editor/undo_redo_storage.h"

#include "platform/com/stream.h"

namespace qv
{

void CUndoRedoStorage::Init()
{
    // Without a file name the storage gets a temporary file, which STGM_DELETEONRELEASE removes on
    // the final release.
    constexpr DWORD mode = STGM_DELETEONRELEASE | STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
    RequireOk(StgCreateDocfile(nullptr, mode, 0, storage.Put()));
}

void CUndoRedoStorage::Push(IStream* snapshot)
{
    constexpr DWORD mode = STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_WRITE;
    ComPtr<IStream> level;
    // With two levels stored, the new one is "2". STGM_CREATE also replaces a partial stream of
    // that name from a push that failed.
    RequireOk(storage->CreateStream(GetLevelName(count).c_str(), mode, 0, 0, level.Put()));
    RequireOk(CopyWhole(snapshot, level.Get()));
    ++count;
}

ComPtr<IStream> CUndoRedoStorage::Top() const
{
    constexpr DWORD mode = STGM_SHARE_EXCLUSIVE | STGM_READ;
    Require(count != 0);
    ComPtr<IStream> level;
    RequireOk(storage->OpenStream(GetLevelName(count - 1).c_str(), nullptr, mode, 0, level.Put()));
    return MemoryCopyOf(level.Get());
}

void CUndoRedoStorage::Pop()
{
    Require(count != 0);
    // A stream that will not go does no harm: the next push replaces it.
    storage->DestroyElement(GetLevelName(--count).c_str());
}

void CUndoRedoStorage::Clear()
{
    while (count != 0)
        Pop();
}

} // namespace qv
