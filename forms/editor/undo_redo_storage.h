#pragma once

#include "platform/com/com_ptr.h"

#include <string>

namespace qv
{

// A stack of snapshots, each a stream of a temporary compound file. Failures throw and change nothing.
class CUndoRedoStorage
{
public:
    void Init();
    bool IsInitialised() const noexcept { return storage != nullptr; }

    UINT GetCount() const noexcept { return count; }

    // Takes all of the stream. The level counts only once it is whole.
    void Push(IStream* snapshot);
    // A copy in memory, so that the store may change while it is read.
    ComPtr<IStream> Top() const;
    void Pop();
    void Clear();

private:
    static std::wstring GetLevelName(UINT level) { return std::to_wstring(level); }

    ComPtr<IStorage> storage;
    UINT count = 0;
};

} // namespace qv
