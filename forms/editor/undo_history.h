#pragma once

#include "forms/editor/designed_form.h"
#include "forms/editor/undo_redo_storage.h"

namespace qv::AxFormEditor
{

// The form as it was before each change, and as it was before each undo. The script is no part of it.
// Whatever fails here throws, and leaves both stores as they were.
class UndoHistory
{
public:
    explicit UndoHistory(const DesignedForm& form) noexcept : m_form(form) {}

    // Creates the stores, unless they are there already.
    void Open();

    bool CanUndo() const noexcept { return UndoStorage.GetCount() != 0; }
    bool CanRedo() const noexcept { return RedoStorage.GetCount() != 0; }

    // Before a change, after which there is nothing to redo.
    void PushUndo();

    // Each puts the present form on the other store, and returns the one that is to take its place.
    StagedForm UndoChange() { return Exchange(UndoStorage, RedoStorage); }
    StagedForm RedoChange() { return Exchange(RedoStorage, UndoStorage); }

    void ClearUndoRedo();

private:
    StagedForm Exchange(CUndoRedoStorage& from, CUndoRedoStorage& to) const;

    const DesignedForm& m_form;
    CUndoRedoStorage UndoStorage;
    CUndoRedoStorage RedoStorage;
};

} // namespace qv::AxFormEditor
