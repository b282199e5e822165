/*
 * Inserts, deletes, names and selects items through the editor's own interface, then compares
 * rectangles, frames, saved names and logged events. StateChanged carries the state flags, the
 * number of items and the number selected. Taking the events empties the log, so a test takes them
 * once after its setup to keep that setup out of the later comparison. Items are listed in the
 * order of their insertion, the last being topmost.
 */
#include "tests/forms/editor/editor_fixture.h"

namespace qv::test
{
namespace
{

using EditorItems = EditorFixture;

constexpr RECT WholeForm{0, 0, 250, 200};
constexpr RECT First{8, 8, 48, 48};
constexpr RECT Second{64, 8, 104, 48};
constexpr RECT Third{120, 8, 160, 48};

TEST_F(EditorItems, InsertPlacesAControlInDesignModeAndSelectsItAlone)
{
    EXPECT_EQ(FramedRects(), Rects{WholeForm});
    Insert(Second);
    EXPECT_EQ(events.Take(), Log{StateChanged(Edited, 1, 1)});

    // Without a rectangle the item gets 50 by 50 at the form's origin.
    const Variant control = Call(editor.Get(), L"Insert", {FixtureProgId});
    EXPECT_EQ(events.Take(), Log{StateChanged(Edited, 2, 1)});
    EXPECT_EQ(ItemRects(), (Rects{Second, {0, 0, 50, 50}}));
    EXPECT_EQ(FramedRects(), (Rects{{0, 0, 50, 50}}));
    EXPECT_EQ(control.pdispVal, ControlAt(1).Get());
    EXPECT_EQ(Call(control.pdispVal, L"Ambient", {DISPID_AMBIENT_USERMODE}).lVal, 0);
    // Windows sends no mouse input to a disabled child window, so clicks on the item reach the
    // form beneath it.
    EXPECT_EQ(ItemWindows()[1].Style(), WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
}

TEST_F(EditorItems, InsertTakesOnlyARectangleThatFitsTheForm)
{
    // The least size is 10 each way. On the 250 by 200 form, 241 + 10 = 251 is one too far, and
    // the LONG_MAX rows would overflow if the far edge were simply added up.
    const struct
    {
        LONG left, top, width, height;
    } refused[] = {{0, 0, 9, 10},    {0, 0, 10, 9},    {-1, 0, 10, 10},      {0, -1, 10, 10},
                   {241, 0, 10, 10}, {0, 191, 10, 10}, {1, 1, LONG_MAX, 10}, {0, LONG_MAX, 10, 10}};
    const Bstr progId(FixtureProgId);
    ComPtr<IDispatch> control;
    for (const auto [left, top, width, height] : refused)
        EXPECT_EQ(editor->InsertEx(progId.Get(), left, top, width, height, control.Put()), E_INVALIDARG) << left;
    // Fixes the order of the checks: size first, then the out pointer, then the position. A width
    // of 9 wins over the null pointer, but a left of -1 does not.
    EXPECT_EQ(editor->InsertEx(progId.Get(), 0, 0, 9, 10, nullptr), E_INVALIDARG);
    EXPECT_EQ(editor->InsertEx(progId.Get(), -1, 0, 10, 10, nullptr), E_POINTER);
    EXPECT_EQ(State(), StateChanged(Idle, 0, 0));

    // 240 + 10 and 190 + 10 just touch the far edges, which is allowed.
    EXPECT_EQ(editor->InsertEx(progId.Get(), 240, 190, 10, 10, control.Put()), S_OK);
}

TEST_F(EditorItems, AFailedInsertLeavesOnlyItsUndoLevel)
{
    ComPtr<IDispatch> control;
    // The last one can be created, but does not say what it is called.
    for (const auto progId : {L"No.Such.Control", L"", L"MSScriptControl.ScriptControl"})
        EXPECT_EQ(editor->Insert(Bstr(progId).Get(), control.Put()), E_UNEXPECTED) << progId;
    EXPECT_EQ(events.Take(), Log{});
    EXPECT_EQ(State(), StateChanged(CanUndo, 0, 0));
    EXPECT_EQ(ItemRects(), Rects{});
}

TEST_F(EditorItems, DefaultNamesTakeTheLowestCounterThatIsFree)
{
    // The form's name takes counter 1 and the second item takes 2, both regardless of case. The
    // unnamed item thus becomes 3 and the next insert 4.
    Load({.properties = {L"FIXTURECLASS1", 300, 200},
          .items = {{L"", CLSID_Fixture, First}, {L"fixtureclass2", CLSID_Fixture, Second}}});
    Insert(Third);
    EXPECT_EQ(SavedNames(), (Names{L"FixtureClass3", L"fixtureclass2", L"FixtureClass4"}));

    // Selects the item named fixtureclass2. Deleting it frees counter 2, which the next insert
    // takes in preference to 5.
    Click(FormWindow(), {70, 20});
    editor->Delete();
    Insert(Second);
    EXPECT_EQ(SavedNames(), (Names{L"FixtureClass3", L"FixtureClass4", L"FixtureClass2"}));
}

TEST_F(EditorItems, DeleteSelectsTheTopmostItemThatIsLeftOrElseTheForm)
{
    EXPECT_EQ(editor->Delete(), E_FAIL);
    for (const RECT& rect : {First, Second, Third})
        Insert(rect);
    Click(FormWindow(), {20, 20});
    events.Take();

    EXPECT_EQ(editor->Delete(), S_OK);
    EXPECT_EQ(ItemRects(), (Rects{Second, Third}));
    EXPECT_EQ(FramedRects(), Rects{Third});

    editor->SelectAll();
    EXPECT_EQ(editor->Delete(), S_OK);
    EXPECT_EQ(FramedRects(), Rects{WholeForm});
    EXPECT_EQ(events.Take(), (Log{StateChanged(Edited, 2, 1), StateChanged(Edited, 2, 2), StateChanged(Edited, 0, 0)}));
    // The DLL can unload only when none of its objects is alive, so deleting must also have
    // released the controls.
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
}

TEST_F(EditorItems, SelectingChangesNothingElse)
{
    editor->SelectAll();
    EXPECT_EQ(FramedRects(), Rects{WholeForm});
    Load({.items = {{L"A", CLSID_Fixture, First}, {L"B", CLSID_Fixture, Second}}});
    events.Take();

    editor->SelectAll();
    editor->SelectAll();
    EXPECT_EQ(FramedRects(), (Rects{First, Second}));
    editor->SelectNone();
    EXPECT_EQ(FramedRects(), (Rects{{0, 0, 300, 200}}));
    // Three calls give two entries, as the second SelectAll changes nothing.
    EXPECT_EQ(events.Take(), (Log{StateChanged(Idle, 2, 2), StateChanged(Idle, 2, 0)}));
}

} // namespace
} // namespace qv::test
