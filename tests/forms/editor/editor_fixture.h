#pragma once

#include "tests/support/automation.h"
#include "tests/support/bytes.h"
#include "tests/support/container.h"
#include "tests/support/spies.h"
#include "tests/support/system.h"

#include "qv_fixture.h"
#include "qv_forms.h"

#include <gtest/gtest.h>

namespace qv::test
{

inline constexpr wchar_t FixtureProgId[] = L"QvFixture.Fixture";

// The flags of StateChanged.
enum EditorFlags : unsigned
{
    Idle = 0,
    IsBusy = 1,
    IsModified = 2,
    CanPaste = 4,
    CanUndo = 8,
    CanRedo = 16,
    // After any change to the form.
    Edited = IsModified | CanUndo
};

// The entry that an EventSpy makes for that state.
std::string StateChanged(unsigned flags, int items, int selected);

// A form editor with a script editor attached, side by side in a window, and an empty clipboard.
// Rectangles and points are the form's: input goes to FormWindow().
class EditorFixture : public testing::Test
{
protected:
    using Names = std::vector<std::wstring>;
    using Rects = std::vector<RECT>;

    EditorFixture();

    WindowRef EditorWindow() const { return container.ControlWindow(); }
    WindowRef FormWindow() const { return FindDescendant(EditorWindow(), "EditableForm"); }

    // All of these throw when the editor refuses.
    ComPtr<IDispatch> Insert(const RECT& rect, const wchar_t* progId = FixtureProgId) const;
    void Load(const FormDescription& form) const;
    // What a saved file holds. Saving clears Modified.
    FormDescription Saved() const;
    Names SavedNames() const;
    std::wstring ScriptText() const;

    // Makes the file that Load would load, and returns its path.
    Bstr FileWith(std::string_view bytes) const;
    // Loads a form with one item, (16, 16, 56, 56), of which no undo snapshot can be taken.
    void LoadUnsavableItem() const;

    // The present state as the entry of a StateChanged, which `events` does not keep. Not while busy.
    std::string State();
    // Until the editor has noticed that the clipboard holds items.
    void WaitUntilCanPaste();

    // Closes the editor and gives up every reference to it, as a host may at any moment.
    void DestroyEditor();
    bool IsEditorGone() const;

    // Read from the windows, bottom-most first, which is the tab order.
    std::vector<WindowRef> ItemWindows() const;
    Rects ItemRects() const;
    ComPtr<IDispatch> ControlAt(size_t index) const;
    // What the visible selection frames are around, left to right. The form's is around its client rectangle.
    Rects FramedRects() const;

    const TempFolder folder;
    const TopWindow top;
    Container container{top.Window(), CLSID_FormEditor, {0, 0, 500, 400}};
    Container scriptContainer{top.Window(), CLSID_SimpleScriptEditor, {510, 0, 790, 400}};
    ComPtr<IFormEditor2> editor = container.Control<IFormEditor2>();
    ComPtr<IScript2> script;
    EventSpy events{editor.Get()};
};

} // namespace qv::test
