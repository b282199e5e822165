#include "forms/script/line_store.h"

#include "forms/foundation/hresult.h"
#include "forms/script/task_lines.h"
#include "platform/compat/edit_lines.h"
#include "platform/window/code_page.h"

namespace qv::AxSimpleScriptEditor
{
namespace
{

void RequireRange(const EditLines& lines, ULONG start, ULONG count = 1)
{
    Require(start < lines.Count() && count <= lines.Count() - start, E_INVALIDARG);
}

// What the script object does is not the user's to undo.
void ReplaceSelection(WindowRef edit, std::wstring_view text)
{
    edit.Send(EM_REPLACESEL, FALSE, ToAnsi(text).c_str());
}

} // namespace

// One read of the whole text costs far less than asking the window line by line.
template <class Body>
HRESULT LineStore::WithLines(Body&& body) noexcept
{
    const ComPtr<IUnknown> self = Self();
    return EditWindow() ? ComBoundary([&] { return body(EditLines(EditWindow())); }) : E_FAIL;
}

HRESULT LineStore::LockExternal(LONG lock)
{
    const WindowRef edit = EditWindow();
    if (!edit)
    {
        // A lock that has outlived its window must still end, or the next window would stay read-only.
        if (!lock && IsLocked())
            --LockCount;
        return E_FAIL;
    }
    LockCount = lock ? LockCount + 1 : LockCount - 1;
    if (IsLocked())
    {
        edit.Send(WM_SETREDRAW, FALSE);
        return edit.Send(EM_SETREADONLY, TRUE) ? S_OK : E_FAIL;
    }
    if (!edit.Send(EM_SETREADONLY, FALSE))
        return E_FAIL;
    edit.Send(WM_SETREDRAW, TRUE);
    edit.Invalidate();
    return S_OK;
}

HRESULT LineStore::GetLineCount(ULONG* count)
{
    return WithLines([&](const EditLines& lines) { return CopyOut(count, static_cast<ULONG>(lines.Count())); });
}

HRESULT LineStore::FindText(ULONG start, LPWSTR text, LONG* found, ULONG* line)
{
    return WithLines([&](const EditLines& lines) {
        RequireRange(lines, start);
        Require(text, E_POINTER);
        const std::wstring_view wanted = text;
        Require(!wanted.empty(), E_INVALIDARG);
        Require(found && line, E_POINTER);

        ULONG next = start;
        while (next < lines.Count() && lines.Read(next).find(wanted) == wanted.npos)
            ++next;
        *found = next < lines.Count();
        if (*found)
            *line = next;
    });
}

HRESULT LineStore::InsertLines(ULONG start, ULONG count, LPWSTR* inserted)
{
    return WithLines([&](const EditLines& lines) {
        Require(start <= lines.Count(), E_INVALIDARG);
        Require(inserted, E_POINTER);
        if (count == 0)
            return;
        std::vector<std::wstring_view> pieces = ViewsOf({inserted, count});

        // The last line has no break behind it, so lines that follow it bring theirs in front.
        const bool appending = start == lines.Count();
        pieces.emplace(appending ? pieces.begin() : pieces.end());
        const size_t place = appending ? lines.EndOf(start - 1) : lines.StartOf(start);
        lines.Select(place, place);
        ReplaceSelection(EditWindow(), JoinLines(pieces).Text());
    });
}

HRESULT LineStore::GetLines(ULONG start, ULONG count, LPWSTR** copies)
{
    return WithLines([&](const EditLines& lines) {
        RequireRange(lines, start, count);
        Require(copies, E_POINTER);
        TaskLines result(count);
        for (ULONG next = start; LPWSTR & copy : result.Get())
            copy = TaskString(lines.Read(next++));
        *copies = result.Detach();
    });
}

HRESULT LineStore::DeleteLines(ULONG start, ULONG count)
{
    return WithLines([&](const EditLines& lines) {
        RequireRange(lines, start, count);
        if (count == 0)
            return;
        // Lines go with the break behind them; the last line, which has none, with the one in front.
        const size_t next = size_t{start} + count;
        if (next < lines.Count())
            lines.Select(lines.StartOf(start), lines.StartOf(next));
        else
            lines.Select(start == 0 ? 0 : lines.EndOf(start - 1), lines.EndOf(next - 1));
        ReplaceSelection(EditWindow(), L"");
    });
}

HRESULT LineStore::GoToLine(ULONG line)
{
    return WithLines([&](const EditLines& lines) {
        RequireRange(lines, line);
        // An edit window that may not draw does not scroll either.
        const WindowRef edit = EditWindow();
        if (IsLocked())
            edit.Send(WM_SETREDRAW, TRUE);
        lines.Select(lines.StartOf(line), lines.StartOf(line));
        edit.Send(EM_SCROLLCARET);
        if (IsLocked())
            edit.Send(WM_SETREDRAW, FALSE);
        // By way of the control's window, so that the container hears of it.
        SetFocus(GetParent(edit));
    });
}

} // namespace qv::AxSimpleScriptEditor
