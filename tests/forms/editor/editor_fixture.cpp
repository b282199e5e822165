/*
 * Drives a live form editor through its COM interface and its windows, and turns the outcome into
 * plain values that tests can compare. Items can be read two ways: ItemWindows looks at the child
 * windows, and ItemRects and ControlAt build on it, while Saved writes a file and parses it back.
 * State and WaitUntilCanPaste discard pending events, so a test that needs those must take them
 * first.
 */
#include "tests/forms/editor/editor_fixture.h"

#include "forms/editor/grab_handles.h"
#include "forms/foundation/clipboard_open.h"

#include <algorithm>

namespace qv::test
{

// Flags print in bit order, with -1 for a set one as in VARIANT_TRUE: (Edited, 3, 0) gives
// "StateChanged(0, -1, 0, -1, 0, 3, 0)".
std::string StateChanged(unsigned flags, int items, int selected)
{
    std::string entry = "StateChanged(";
    for (const unsigned flag : {IsBusy, IsModified, CanPaste, CanUndo, CanRedo})
        entry += flags & flag ? "-1, " : "0, ";
    return entry + std::to_string(items) + ", " + std::to_string(selected) + ")";
}

EditorFixture::EditorFixture()
{
    // EmptyClipboard works only while the clipboard is open.
    const CClipboardOpen clipboard(top.Window());
    EmptyClipboard();
    RequireOk(editor->get_Script(script.Put()));
    RequireOk(script->put_Editor(scriptContainer.Control<IUnknown>().Get()));
}

ComPtr<IDispatch> EditorFixture::Insert(const RECT& rect, const wchar_t* progId) const
{
    ComPtr<IDispatch> control;
    // InsertEx takes a size, not the right and bottom edges: {16, 16, 56, 56} goes in as 16, 16,
    // 40, 40.
    RequireOk(editor->InsertEx(Bstr(progId).Get(), rect.left, rect.top, Width(rect), Height(rect), control.Put()));
    return control;
}

Bstr EditorFixture::FileWith(std::string_view bytes) const
{
    const std::wstring path = folder / L"given.qvf";
    WriteFormFile(path, bytes);
    return Bstr(path);
}

void EditorFixture::Load(const FormDescription& form) const
{
    RequireOk(editor->LoadFromFile(FileWith(FormBytes(form)).Get()));
}

// The Script Control does not tell its class.
void EditorFixture::LoadUnsavableItem() const
{
    Load({.items = {{L"Unsavable", ClassIdOf(L"MSScriptControl.ScriptControl"), {16, 16, 56, 56}}}});
}

FormDescription EditorFixture::Saved() const
{
    const std::wstring path = folder / L"saved.qvf";
    RequireOk(editor->SaveToFile(Bstr(path).Get()));
    const ComPtr<IStream> stream = StreamOf(ReadFormFile(path));

    FormDescription form;
    // The reads must follow the order of the file, and the items that come later can only be read
    // with this version.
    form.version = CFormStreamHeader::Read(stream.Get()).version;
    form.properties = CFormPropertiesRecord::Read(stream.Get());
    for (LONG left = CFormItemsHeader::Read(stream.Get()).count; left > 0; --left)
    {
        const auto record = CFormItemRecord::Read(stream.Get(), form.version);
        form.items.push_back({record.name, record.classId, record.rect, record.tag});
        if (const ComPtr<IStream> data = ReadItemData(stream.Get(), record, form.version))
            form.items.back().data = BytesOf(data.Get());
    }
    form.script = ReadScriptSection(stream.Get());
    CFormStreamTrailer::Read(stream.Get());
    return form;
}

EditorFixture::Names EditorFixture::SavedNames() const
{
    Names names;
    for (const ItemDescription& item : Saved().items)
        names.push_back(item.name);
    return names;
}

std::wstring EditorFixture::ScriptText() const
{
    return GetText(script.Get(), L"Text");
}

std::string EditorFixture::State()
{
    // Older entries must go first, or at(0) would return one of them instead of the answer to
    // RefreshState.
    events.Take();
    RequireOk(editor->RefreshState());
    return events.Take().at(0);
}

void EditorFixture::WaitUntilCanPaste()
{
    const auto canPaste = [&] {
        int flag = 0;
        // The starred fields are skipped and not counted, so a result of 1 means that the third
        // number, CanPaste, was read.
        return std::sscanf(State().c_str(), "StateChanged(%*d, %*d, %d", &flag) == 1 && flag != 0;
    };
    Require(PumpUntil(canPaste));
}

void EditorFixture::DestroyEditor()
{
    events.Disconnect();
    editor = nullptr;
    container.Close();
}

// The editor keeps its script object to the very end.
bool EditorFixture::IsEditorGone() const
{
    // Release returns the count that is left, so 1 means that only this fixture still holds the
    // script.
    script->AddRef();
    return script->Release() == 1;
}

std::vector<WindowRef> EditorFixture::ItemWindows() const
{
    std::vector<WindowRef> windows = ChildrenOf(FormWindow());
    // A child with window text is not taken for an item.
    std::erase_if(windows, [](WindowRef window) { return !window.Text().empty(); });
    std::ranges::reverse(windows);
    return windows;
}

EditorFixture::Rects EditorFixture::ItemRects() const
{
    Rects rects;
    for (const WindowRef window : ItemWindows())
        rects.push_back(window.RectIn(FormWindow()));
    return rects;
}

ComPtr<IDispatch> EditorFixture::ControlAt(size_t index) const
{
    // The reply is stored without an AddRef, so `control` takes over that reference and releases
    // it.
    ComPtr<IUnknown> control;
    *control.Put() = reinterpret_cast<IUnknown*>(ItemWindows().at(index).Send(GetControlMessage()));
    return RequireInterface<IDispatch>(control);
}

EditorFixture::Rects EditorFixture::FramedRects() const
{
    Rects rects;
    for (const WindowRef window : ChildrenOf(EditorWindow()))
    {
        // A frame reaches FrameWidth beyond what it surrounds, so shrinking it gives the inner
        // rectangle.
        if (window.Text() == L"DragFrame" && IsWindowVisible(window))
            rects.push_back(Inflated(window.RectIn(FormWindow()), -FrameWidth, -FrameWidth));
    }
    std::ranges::sort(rects, {}, [](const RECT& rect) { return std::pair(rect.left, rect.top); });
    return rects;
}

} // namespace qv::test
