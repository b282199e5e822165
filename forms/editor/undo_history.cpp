/*
 * Holds snapshots of the whole form on two stacks and exchanges the present form for the top of
 * one of them.
 */
#include "forms/editor/undo_history.h"

#include "forms/editor/form_document.h"

namespace qv::AxFormEditor
{

void UndoHistory::Open()
{
    for (CUndoRedoStorage* const store : {&UndoStorage, &RedoStorage})
    {
        if (!store->IsInitialised())
            store->Init();
    }
}

void UndoHistory::PushUndo()
{
    UndoStorage.Push(WriteFormStream(m_form, FormStreamMode::Snapshot).Get());
    RedoStorage.Clear();
}

void UndoHistory::ClearUndoRedo()
{
    UndoStorage.Clear();
    RedoStorage.Clear();
}

StagedForm UndoHistory::Exchange(CUndoRedoStorage& from, CUndoRedoStorage& to) const
{
    // Writing the present form and reading the stored one come before either store changes. The
    // pop comes last, so a failed push leaves the step where it was.
    const ComPtr<IStream> present = WriteFormStream(m_form, FormStreamMode::Snapshot);
    StagedForm restored = ReadFormStream(m_form, from.Top().Get());
    to.Push(present.Get());
    from.Pop();
    return restored;
}

} // namespace qv::AxFormEditor
