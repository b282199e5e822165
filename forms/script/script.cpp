#include "forms/script/script.h"

#include "forms/foundation/form_stream.h"
#include "forms/foundation/hresult.h"
#include "forms/script/handler_block.h"
#include "forms/script/script_editor_lock.h"
#include "forms/script/task_lines.h"
#include "platform/window/lines.h"

#include <optional>

// Whatever the editor lacks or refuses comes to E_FAIL, whichever code it gave.
namespace qv
{
namespace
{

template <class Interface>
ComPtr<Interface> InterfaceOf(IUnknown* object)
{
    ComPtr<Interface> result = Query<Interface>(object);
    Require(result, E_FAIL);
    return result;
}

ComPtr<IStream> StreamArgument(IUnknown* object)
{
    Require(object, E_POINTER);
    return InterfaceOf<IStream>(object);
}

ULONG LineCount(IScriptBuffer& buffer)
{
    ULONG count = 0;
    RequireOk(buffer.GetLineCount(&count), E_FAIL);
    return count;
}

TaskLines GetAllLines(IScriptBuffer& buffer)
{
    const ULONG count = LineCount(buffer);
    LPWSTR* array = nullptr;
    RequireOk(buffer.GetLines(0, count, &array), E_FAIL);
    Require(array);
    return {array, count};
}

void InsertLines(IScriptBuffer& buffer, ULONG start, std::vector<std::wstring> lines)
{
    // One more than needed, because there has to be an array even for no lines.
    std::vector<LPWSTR> pointers(lines.size() + 1);
    std::ranges::transform(lines, pointers.begin(), [](std::wstring& line) { return line.data(); });
    RequireOk(buffer.InsertLines(start, static_cast<ULONG>(lines.size()), pointers.data()), E_FAIL);
}

// The line that holds the handler's begin marker.
std::optional<ULONG> FindHandler(IScriptBuffer& buffer, BSTR source, BSTR event)
{
    std::wstring marker = MakeBeginMarker(CStringOf(source), CStringOf(event));
    LONG found = FALSE;
    ULONG line = 0;
    RequireOk(buffer.FindText(0, marker.data(), &found, &line), E_FAIL);
    return found ? std::optional(line) : std::nullopt;
}

void GoToLine(IUnknown* editor, ULONG line)
{
    RequireOk(InterfaceOf<IScriptNavigation>(editor)->GoToLine(line), E_FAIL);
}

} // namespace

// The edge of every member that touches the text. The body gets the editor, which may be null.
template <class Body>
HRESULT CScript::WithEditorLocked(Body&& body) noexcept
{
    // The editor tells the host of each change, and the host may then let go of either of us.
    const ComPtr<IUnknown> self = Self();
    const ComPtr<IUnknown> editor = m_editor;
    return ComBoundary([&] {
        const CScriptEditorLock lock(editor.Get());
        body(editor.Get());
    });
}

HRESULT CScript::AddEventHandler(BSTR source, BSTR event, BSTR parameters)
{
    return AddBlock(source, event, parameters, DefaultHandlerBody);
}

HRESULT CScript::AddEventHandlerEx(BSTR source, BSTR event, BSTR parameters, BSTR body)
{
    return AddBlock(source, event, parameters, TextOf(body));
}

HRESULT CScript::AddBlock(BSTR source, BSTR event, BSTR parameters, std::wstring_view body) noexcept
{
    return WithEditorLocked([&](IUnknown* editor) {
        const auto buffer = InterfaceOf<IScriptBuffer>(editor);
        Require(!FindHandler(*buffer, source, event), E_FAIL);
        InsertLines(*buffer, LineCount(*buffer),
                    MakeEventHandlerBlock(CStringOf(source), CStringOf(event), CStringOf(parameters), body));
    });
}

HRESULT CScript::IsEventHandled(BSTR source, BSTR event, VARIANT_BOOL* handled)
{
    return WithEditorLocked([&](IUnknown* editor) {
        Require(handled, E_POINTER);
        *handled = ToVariantBool(FindHandler(*InterfaceOf<IScriptBuffer>(editor), source, event).has_value());
    });
}

HRESULT CScript::EditEventHandler(BSTR source, BSTR event)
{
    return WithEditorLocked([&](IUnknown* editor) {
        const std::optional<ULONG> line = FindHandler(*InterfaceOf<IScriptBuffer>(editor), source, event);
        Require(line, E_FAIL);
        GoToLine(editor, *line);
    });
}

HRESULT CScript::EditLine(LONG line)
{
    return WithEditorLocked([&](IUnknown* editor) { GoToLine(editor, static_cast<ULONG>(line)); });
}

HRESULT CScript::Reset()
{
    return WithEditorLocked([&](IUnknown* editor) {
        const auto buffer = InterfaceOf<IScriptBuffer>(editor);
        RequireOk(buffer->DeleteLines(0, LineCount(*buffer)), E_FAIL);
    });
}

HRESULT CScript::LoadFromStream(IUnknown* source, LONG)
{
    return WithEditorLocked([&](IUnknown* editor) {
        const ComPtr<IStream> stream = StreamArgument(source);
        const auto buffer = InterfaceOf<IScriptBuffer>(editor);
        ReplaceLines(*buffer, ReadScriptSection(stream.Get()));
    });
}

HRESULT CScript::SaveToStream(IUnknown* target)
{
    return WithEditorLocked([&](IUnknown* editor) {
        const ComPtr<IStream> stream = StreamArgument(target);
        const TaskLines copies = GetAllLines(*InterfaceOf<IScriptBuffer>(editor));
        const std::vector<std::wstring_view> lines = ViewsOf(copies.Get());
        WriteScriptSection(stream.Get(), {lines.begin(), lines.end()});
    });
}

HRESULT CScript::get_Text(BSTR* text)
{
    return WithEditorLocked([&](IUnknown* editor) {
        Require(text, E_POINTER);
        const TaskLines copies = GetAllLines(*InterfaceOf<IScriptBuffer>(editor));
        *text = JoinLines(ViewsOf(copies.Get())).Detach();
    });
}

HRESULT CScript::put_Text(BSTR text)
{
    return WithEditorLocked([&](IUnknown* editor) {
        const std::vector<std::wstring_view> lines = SplitLines(TextOf(text));
        ReplaceLines(*InterfaceOf<IScriptBuffer>(editor), {lines.begin(), lines.end()});
    });
}

HRESULT CScript::put_Editor(IUnknown* editor)
{
    m_editor = editor;
    return S_OK;
}

void CScript::ReplaceLines(IScriptBuffer& buffer, std::vector<std::wstring> lines)
{
    const auto count = static_cast<ULONG>(lines.size());
    RequireOk(Reset(), E_FAIL);
    InsertLines(buffer, 0, std::move(lines));
    // The one empty line of the empty script now stands behind the new ones.
    RequireOk(buffer.DeleteLines(count, 1), E_FAIL);
}

} // namespace qv
