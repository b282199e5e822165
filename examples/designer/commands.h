#pragma once

#include "qv_forms.h"

namespace designer
{

// The arguments of the editor's StateChanged event.
struct EditorState
{
    bool busy = false;
    bool modified = false;
    bool canPaste = false;
    bool canUndo = false;
    bool canRedo = false;
    LONG itemCount = 0;
    LONG selectedCount = 0;
};

// The commands that take more than one call of the editor.
enum HostCommand : UINT
{
    OpenCommand = 1,
    SaveCommand,
    InsertCommand,
    RunCommand,
    FirstEditorCommand
};

HMENU CreateMenuBar();
void EnableCommands(HMENU bar, const EditorState& state);

// Calls the editor's method for a command from FirstEditorCommand on.
HRESULT RunEditorCommand(IFormEditor2& editor, UINT command);

} // namespace designer
