/*
 * Builds the designer's menu, greys its items and runs the editor's commands, all from one table.
 * A row either names an editor method, and then gets its id from its place in the table, or
 * carries the id of a command that the host performs itself. Building, greying and running share
 * this numbering, so rows can move within their menu without a change elsewhere.
 */
#include "examples/designer/commands.h"

#include <iterator>
#include <string_view>

namespace designer
{
namespace
{

bool Always(const EditorState&)
{
    return true;
}

template <LONG Count>
bool Selected(const EditorState& state)
{
    return state.selectedCount >= Count;
}

struct Command
{
    const char* menu;
    const char* text;
    // Null for a command of the host; hostCommand then holds its id.
    HRESULT (STDMETHODCALLTYPE IFormEditor2::*method)();
    bool (*enabled)(const EditorState&) = Always;
    UINT hostCommand = 0;
};

// Rows of one menu must stand together, because CreateMenuBar starts a new popup whenever the
// title differs from that of the row before.
constexpr Command Commands[] = {
    {"&File", "&New", &IFormEditor2::New},
    {"&File", "&Open...", nullptr, Always, OpenCommand},
    {"&File", "&Save As...", nullptr, Always, SaveCommand},
    {"&Edit", "&Undo", &IFormEditor2::Undo, [](const EditorState& state) { return state.canUndo; }},
    {"&Edit", "&Redo", &IFormEditor2::Redo, [](const EditorState& state) { return state.canRedo; }},
    {"&Edit", "Cu&t", &IFormEditor2::Cut, Selected<1>},
    {"&Edit", "&Copy", &IFormEditor2::Copy, Selected<1>},
    {"&Edit", "&Paste", &IFormEditor2::Paste, [](const EditorState& state) { return state.canPaste; }},
    {"&Edit", "&Delete", &IFormEditor2::Delete, Selected<1>},
    {"&Edit", "Select &All", &IFormEditor2::SelectAll},
    {"&Layout", "Align &Left", &IFormEditor2::AlignLeft, Selected<2>},
    {"&Layout", "Align &Top", &IFormEditor2::AlignTop, Selected<2>},
    {"&Layout", "&Center in Form", &IFormEditor2::FormAlignBoth, Selected<1>},
    {"&Layout", "Same &Size", &IFormEditor2::SizeToLargest, Selected<2>},
    {"&Layout", "Space &Across", &IFormEditor2::SpaceHorizontally, Selected<3>},
    {"&Layout", "Space &Down", &IFormEditor2::SpaceVertically, Selected<3>},
    {"&Layout", "Send to &Back", &IFormEditor2::SendToBack, Selected<1>},
    {"&Layout", "Bring to &Front", &IFormEditor2::BringToFront, Selected<1>},
    {"F&orm", "&Insert...", nullptr, Always, InsertCommand},
    {"F&orm", "&Properties...", &IFormEditor2::Properties,
     [](const EditorState& state) { return state.selectedCount <= 1; }},
    {"F&orm", "&Tab Order", &IFormEditor2::SetTabOrder, [](const EditorState& state) { return state.itemCount > 0; }},
    {"F&orm", "&Run", nullptr, Always, RunCommand},
};

UINT IdOf(const Command& command)
{
    // The subtraction needs a reference into Commands itself, not to a copy. Undo is row 3 and
    // FirstEditorCommand is 5, so its id is 8.
    return command.method ? FirstEditorCommand + static_cast<UINT>(&command - Commands) : command.hostCommand;
}

} // namespace

HMENU CreateMenuBar()
{
    const HMENU bar = CreateMenu();
    HMENU menu = nullptr;
    std::string_view title;
    for (const Command& command : Commands)
    {
        if (title != command.menu)
        {
            title = command.menu;
            menu = CreatePopupMenu();
            AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), command.menu);
        }
        AppendMenuA(menu, MF_STRING, IdOf(command), command.text);
    }
    return bar;
}

void EnableCommands(HMENU bar, const EditorState& state)
{
    // While the editor is busy each item is greyed, the host's own included. The ids lie in the
    // popups, which EnableMenuItem searches from the bar.
    for (const Command& command : Commands)
        EnableMenuItem(bar, IdOf(command), !state.busy && command.enabled(state) ? MF_ENABLED : MF_GRAYED);
}

HRESULT RunEditorCommand(IFormEditor2& editor, UINT command)
{
    // An id below FirstEditorCommand wraps round to a huge index and fails the test, while 8 - 5 =
    // 3 finds Undo.
    const size_t index = command - FirstEditorCommand;
    return index < std::size(Commands) ? (editor.*Commands[index].method)() : E_INVALIDARG;
}

} // namespace designer
