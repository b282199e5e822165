/*
 * Tests the mode in which clicks number the items of a form, first the arithmetic alone and then
 * through the editor's window. Items are named by single letters and placed in a row by RectOf, so
 * a string such as CAB stands for both a series of clicks and an order. Clicks only change the
 * numbers; a click beside the items sorts the list, restacks the windows and ends the mode. Order
 * reads the result back, and the later tests end the mode in other ways, or start it from within
 * an event.
 */
#include "forms/editor/tab_order.h"

#include "tests/forms/editor/editor_fixture.h"

namespace qv::test
{
namespace
{

TEST(TabNumbers, CloseUpBehindTheClickedItem)
{
    // The clicked item takes the next number and those in between move by one to close the gap.
    // For {4, 2}, 4 becomes 2, 2 becomes 3 and 3 becomes 4, while 1 and 5 stay.
    const std::tuple<LONG, LONG, std::vector<LONG>> cases[] = {
        {4, 2, {1, 3, 4, 2, 5}},
        {2, 4, {1, 4, 2, 3, 5}},
        {3, 3, {1, 2, 3, 4, 5}},
        {1, 5, {5, 1, 2, 3, 4}},
    };
    for (const auto& [clicked, next, expected] : cases)
    {
        std::vector<LONG> numbers{1, 2, 3, 4, 5};
        for (LONG& number : numbers)
            number = AxFormEditor::NumberAfterClick(number, clicked, next);
        EXPECT_EQ(numbers, expected);
    }
}

class TabOrderMode : public EditorFixture
{
protected:
    static constexpr POINT Beside{150, 150};

    // Items are 40 wide at steps of 48: A starts at 16, B at 64 and C at 112, with gaps of 8.
    static RECT RectOf(wchar_t name) { return RectAt({16 + (name - L'A') * 48, 16}, {40, 40}); }

    void LoadItems(std::wstring_view names)
    {
        FormDescription form;
        for (const wchar_t name : names)
            form.items.push_back({{name}, CLSID_Fixture, RectOf(name)});
        Load(form);
        // Drops what loading has raised, so that tests see only the events of their own steps.
        events.Take();
    }

    void ClickItems(std::wstring_view names) const
    {
        // Hits the item well inside, for A at (46, 46), and not at the top left corner, where
        // ShowsNumberOn looks for the number's background.
        for (const wchar_t name : names)
            Click(FormWindow(), {RectOf(name).left + 30, 46});
    }

    // As the list has it; the windows must be stacked to match.
    std::wstring Order() const
    {
        std::wstring order;
        Rects rects;
        for (const std::wstring& name : SavedNames())
        {
            order += name;
            rects.push_back(RectOf(name[0]));
        }
        EXPECT_EQ(ItemRects(), rects);
        return order;
    }

    bool ShowsNumberOn(wchar_t name) const
    {
        return PixelAt(FormWindow(), TopLeft(RectOf(name))) == GetSysColor(COLOR_HIGHLIGHT);
    }
};

TEST_F(TabOrderMode, ClicksNumberTheItemsAndAClickBesideThemSorts)
{
    EXPECT_EQ(editor->SetTabOrder(), E_FAIL);
    LoadItems(L"ABC");
    ASSERT_EQ(editor->SetTabOrder(), S_OK);
    EXPECT_EQ(events.Take(), (Log{StateChanged(IsBusy, 3, 0), StateChanged(IsBusy, 3, 0)}));
    // Selection is off while the numbers show, and no frame is drawn.
    EXPECT_EQ(editor->SelectAll(), E_FAIL);
    EXPECT_EQ(FramedRects(), Rects{});
    EXPECT_TRUE(ShowsNumberOn(L'B'));

    // C takes 1 and pushes A to 2 and B to 3, which the next two clicks confirm. Nothing is
    // reported until the click beside the items, which makes the whole sort a single edit and a
    // single step for Undo.
    ClickItems(L"CAB");
    EXPECT_EQ(events.Take(), Log{});
    Click(FormWindow(), Beside);
    EXPECT_EQ(events.Take(), Log{StateChanged(Edited, 3, 0)});
    EXPECT_FALSE(ShowsNumberOn(L'B'));
    EXPECT_EQ(FramedRects(), Rects{FormWindow().ClientRect()});
    EXPECT_EQ(Order(), L"CAB");

    editor->Undo();
    EXPECT_EQ(Order(), L"ABC");
}

TEST_F(TabOrderMode, ClicksBeyondTheLastNumberGiveTheLastNumber)
{
    LoadItems(L"ABC");
    editor->SetTabOrder();
    // The numbers given are 1, 2, 3, 3, 3. After CBA the order is C, B, A; C moved to 3 makes it
    // B, A, C; B moved to 3 makes it A, C, B.
    ClickItems(L"CBACB");
    Click(FormWindow(), Beside);
    EXPECT_EQ(Order(), L"ACB");
}

TEST_F(TabOrderMode, NumbersFollowTheFormWhenScrollingEnds)
{
    LoadItems(L"AB");
    editor->SetTabOrder();
    // The numbers are gone while the thumb is dragged and come back at the items' places once the
    // scrolling ends.
    EditorWindow().Send(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40));
    EXPECT_FALSE(ShowsNumberOn(L'B'));
    EditorWindow().Send(WM_HSCROLL, SB_ENDSCROLL);
    EXPECT_TRUE(ShowsNumberOn(L'B'));
}

TEST_F(TabOrderMode, EndsEvenWhenTheSnapshotFails)
{
    // Leaving the mode saves a snapshot, which this item makes fail. The state must still return
    // to Idle and the numbers must go.
    LoadUnsavableItem();
    ASSERT_EQ(editor->SetTabOrder(), S_OK);
    Click(FormWindow(), Beside);
    EXPECT_EQ(State(), StateChanged(Idle, 1, 0));
    EXPECT_FALSE(ShowsNumberOn(L'A'));
}

TEST_F(TabOrderMode, EndsWithTheWindow)
{
    LoadItems(L"AB");
    editor->SetTabOrder();
    container.Deactivate();
    container.Activate();

    Insert(RectOf(L'A'));
    // Without a selection the frame below can come only from the click, which selects again
    // instead of numbering.
    editor->SelectNone();
    ClickItems(L"A");
    EXPECT_EQ(FramedRects(), Rects{RectOf(L'A')});
}

TEST_F(TabOrderMode, EndsWithTheFormWhenTheHostStartsItInTheMiddleOfALoad)
{
    LoadItems(L"AB");
    EventSpy scriptEvents(scriptContainer.Control<IUnknown>().Get());
    HRESULT started = E_FAIL;
    scriptEvents.react = [&](const std::string&) {
        // The handler may run several times in one load. It tries until SetTabOrder has succeeded
        // once and then leaves it alone, so a later event cannot start the mode anew.
        return started = SUCCEEDED(started) ? S_OK : editor->SetTabOrder();
    };
    Load({.items = {{L"C", CLSID_Fixture, RectOf(L'C')}}, .script = {L"Dim x"}});
    ASSERT_EQ(started, S_OK);
    ASSERT_EQ(editor->RefreshState(), S_OK);
    ClickItems(L"C");
    EXPECT_EQ(FramedRects(), Rects{RectOf(L'C')});
}

TEST_F(TabOrderMode, LeavesNoFrameToDragWhenTheHostStartsItOnHearingOfANewSize)
{
    LoadItems(L"AB");
    PropertySpy properties(editor.Get());
    // Runs inside put_FormWidth, so the mode begins before that call has finished. The call must
    // not bring the form's frame back afterwards.
    properties.react = [&](const std::string&) { return editor->SetTabOrder(); };
    ASSERT_EQ(editor->put_FormWidth(320), S_OK);
    EXPECT_TRUE(ShowsNumberOn(L'B'));
    EXPECT_EQ(FramedRects(), Rects{});
}

TEST_F(TabOrderMode, RestackingKeepsTheSelectedItemsInTheirOrder)
{
    for (const auto& [command, expected] :
         {std::pair(&IFormEditor2::SendToBack, L"BDACE"), std::pair(&IFormEditor2::BringToFront, L"ACEBD")})
    {
        LoadItems(L"ABCDE");
        EXPECT_EQ((editor.Get()->*command)(), E_FAIL);
        // D is selected before B, yet both results have B before D: the list decides, not the
        // order of selection. The back is the start of the list, hence BDACE, and the front its
        // end, hence ACEBD.
        editor->SelectItem(ControlAt(3).Get(), VARIANT_TRUE);
        editor->SelectItem(ControlAt(1).Get(), VARIANT_TRUE);
        EXPECT_EQ((editor.Get()->*command)(), S_OK);
        EXPECT_EQ(State(), StateChanged(Edited, 5, 2));
        EXPECT_EQ(Order(), expected);
    }
}

} // namespace
} // namespace qv::test
