/*
 * Opens the property frames of the form, of an item and of the editor itself, and works them as a
 * user would. A frame is modal, so each test prepares a script of steps first, and the steps run
 * while the opening call has not yet returned. Helpers look up the dialog and its controls anew on
 * each use. The tests check what OK, Apply, Cancel and one undo do to properties and names, and
 * what happens when the item, the editor or the host's window goes away behind an open frame.
 */
#include "forms/editor/form_properties_accessor.h"
#include "tests/forms/editor/editor_fixture.h"
#include "tests/support/user_steps.h"

#include <commctrl.h>

#include <algorithm>

namespace qv::test
{
namespace
{

constexpr RECT First{8, 8, 48, 48};
constexpr RECT Second{64, 8, 104, 48};

WindowRef Tabs()
{
    return FindDescendant(OpenDialog(), WC_TABCONTROLA);
}

// The stock colour page, which comes first where it is installed, is left out.
Log OurTabs()
{
    Log titles;
    for (int index = 0; index < TabCtrl_GetItemCount(Tabs()); ++index)
    {
        char title[64] = "";
        TCITEMA item{TCIF_TEXT, 0, 0, title, std::size(title), 0, 0};
        Tabs().Send(TCM_GETITEMA, index, &item);
        titles.emplace_back(title);
    }
    // Erases everything before the title "All". If that page is missing, the whole list goes, and
    // the comparison with the expected titles fails.
    titles.erase(titles.begin(), std::ranges::find(titles, "All"));
    return titles;
}

WindowRef PropertyList()
{
    return FindDescendant(OpenDialog(), "ListBox");
}

void ClickLastTab()
{
    RECT rect{};
    // The last tab is the Extended page for an item, but the All page for the form.
    TabCtrl_GetItemRect(Tabs(), TabCtrl_GetItemCount(Tabs()) - 1, &rect);
    ClickCenter(Tabs(), rect);
}

void ReplaceText(std::string_view text)
{
    // End followed by Shift+Home selects the whole text, so typing replaces it.
    PressKeys({VK_END});
    PressKeys({VK_SHIFT, VK_HOME});
    TypeText(text);
}

class EditorFrames : public EditorFixture
{
protected:
    void Properties(std::initializer_list<Script::Step> steps) const
    {
        // Must exist before Properties is called, since that call returns only when the frame has
        // closed.
        const Script user(steps);
        EXPECT_EQ(editor->Properties(), S_OK);
    }

    static Script::Step Type(std::string text)
    {
        // The text is captured by value because the step runs long after this function has
        // returned.
        return OnceInDialog([=] { ReplaceText(text); });
    }

    // Together they put the caret into the Extended page's field.
    const Script::Step openExtended = OnceInDialog(ClickLastTab);
    const Script::Step clickName = ClickInDialog("Edit");
};

TEST_F(EditorFrames, TheFormsFrameListsItsTwoColoursAndCountsAsAnEditEvenWhenCancelled)
{
    const auto look = [] {
        EXPECT_NE(OpenDialog().Text().find(L"Form"), std::wstring::npos);
        EXPECT_EQ(OurTabs(), Log{"All"});
        EXPECT_EQ(PropertyList().Send(LB_GETCOUNT), 2);
        // The list keeps each property's DISPID as the data of its row.
        EXPECT_EQ(static_cast<DISPID>(PropertyList().Send(LB_GETITEMDATA, 0)), DISPID_BACKCOLOR);
        EXPECT_EQ(static_cast<DISPID>(PropertyList().Send(LB_GETITEMDATA, 1)), DISPID_FORECOLOR);
    };
    Properties({OnceInDialog(ClickLastTab), OnceInDialog(look), ClickInDialog("Cancel")});
    EXPECT_EQ(events.Take(), Log{StateChanged(Edited, 0, 0)});
}

TEST_F(EditorFrames, AFrameIsModalToTheHostsWindow)
{
    const auto look = [&] {
        EXPECT_EQ(GetWindow(OpenDialog(), GW_OWNER), top.Window());
        EXPECT_FALSE(IsWindowEnabled(top.Window()));
    };
    Properties({OnceInDialog(look), ClickInDialog("OK")});
    // The owner must be enabled and active again, or the host would stay blocked after the frame
    // is gone.
    EXPECT_TRUE(IsWindowEnabled(top.Window()));
    EXPECT_EQ(GetActiveWindow(), top.Window());
}

TEST_F(EditorFrames, TheAccessorPassesColoursOnAndReportsThem)
{
    const auto accessor = MakeObject<CFormPropertiesAccessor>();
    PropertySpy changes(accessor->Self().Get());
    OLE_COLOR color = 0;
    // Without an editor the result is E_FAIL even for a null pointer; once an editor is set, the
    // same kind of call gives E_POINTER.
    EXPECT_EQ(accessor->get_BackColor(nullptr), E_FAIL);
    EXPECT_EQ(accessor->put_ForeColor(0), E_FAIL);

    ASSERT_EQ(accessor->put_FormEditor(editor.Get()), S_OK);
    EXPECT_EQ(accessor->get_ForeColor(nullptr), E_POINTER);
    EXPECT_EQ(accessor->put_BackColor(0x112233), S_OK);
    EXPECT_EQ(accessor->put_ForeColor(0x445566), S_OK);
    // The ids are those of the standard back colour and fore colour properties, one notice for
    // each put.
    EXPECT_EQ(changes.Take(), (Log{"changed -501", "changed -513"}));
    EXPECT_EQ(GetNumber(editor.Get(), L"FormBackColor"), 0x112233);
    EXPECT_EQ(GetNumber(editor.Get(), L"FormForeColor"), 0x445566);
    EXPECT_TRUE(accessor->get_BackColor(&color) == S_OK && color == 0x112233);
    EXPECT_TRUE(accessor->get_ForeColor(&color) == S_OK && color == 0x445566);
}

TEST_F(EditorFrames, OkKeepsAPropertyAndANameAndOneUndoTakesBothBack)
{
    // Zero-based row of the Text property in the list.
    constexpr int textRow = 3;
    Insert(First);
    const auto look = [] {
        EXPECT_NE(OpenDialog().Text().find(L"Fixture Class"), std::wstring::npos);
        EXPECT_EQ(OurTabs(), (Log{"All", "Extended"}));
    };
    const Script::Step clickText = OnceInDialog([] { ClickCenter(PropertyList(), RowRect(PropertyList(), textRow)); });
    // The value editor is a top-level window of its own, so the focus leaves the dialog when it
    // opens. Typing earlier would send the keys elsewhere.
    const Script::Step valueEditorOpens = [] { return GetFocus() && GetAncestor(GetFocus(), GA_ROOT) != OpenDialog(); };
    const Script::Step clickAway = OnceInDialog([] { Click(Tabs(), {200, 5}); });
    // Holds the script until the value has reached the control, so that the page is not changed
    // while the edit is still pending.
    const Script::Step textIsWritten = [&] { return GetText(ControlAt(0).Get(), L"Text") == L"Hello"; };
    Properties({OnceInDialog(look), clickText, clickText, valueEditorOpens, Type("Hello"), clickAway, textIsWritten,
                openExtended, clickName, Type("Greeting"), ClickInDialog("OK")});
    EXPECT_EQ(SavedNames(), Names{L"Greeting"});

    // The frame makes a single undo level for both pages.
    ASSERT_EQ(editor->Undo(), S_OK);
    EXPECT_EQ(SavedNames(), Names{L"FixtureClass1"});
    EXPECT_EQ(GetText(ControlAt(0).Get(), L"Text"), L"");
}

TEST_F(EditorFrames, CancelDropsWhatWasTypedSinceApply)
{
    Insert(First);
    Properties({openExtended, clickName, Type("Applied"), ClickInDialog("&Apply"), clickName, Type("Dropped"),
                ClickInDialog("Cancel")});
    EXPECT_EQ(SavedNames(), Names{L"Applied"});
}

TEST_F(EditorFrames, ARefusedNameKeepsTheFrameOpen)
{
    Insert(First);
    // The first OK is refused, so the field is still there for the steps that type the second
    // name.
    Properties(
        {openExtended, clickName, Type("form"), ClickInDialog("OK"), clickName, Type("Better"), ClickInDialog("OK")});
    EXPECT_EQ(SavedNames(), Names{L"Better"});
}

TEST_F(EditorFrames, OkOnTheEditorsOwnFrameAppliesTheGeneralPageOnce)
{
    PropertySpy changes(editor.Get());
    const Script user{ClickInDialog("&Border"), ClickInDialog("OK")};
    // The verb opens the frame of the editor object, not that of its form or an item.
    ASSERT_EQ(container.Control<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, top.Window(), nullptr),
              S_OK);
    EXPECT_EQ(GetNumber(editor.Get(), L"BorderVisible"), VARIANT_FALSE);
    // Both applying and closing happen on OK, yet the property may be put only once.
    EXPECT_EQ(std::ranges::count(changes.Take(), "changed -519"), 1);
}

TEST_F(EditorFrames, NeedsTheFormOrOneItemThatSaysWhatItIs)
{
    Insert(First);
    Insert(Second);
    ASSERT_EQ(editor->SelectAll(), S_OK);
    // Two selected items have no common frame.
    EXPECT_EQ(editor->Properties(), E_FAIL);

    LoadUnsavableItem();
    ASSERT_EQ(editor->SelectAll(), S_OK);
    EXPECT_EQ(editor->Properties(), E_UNEXPECTED);
    // The failure comes without an undo level, so the state is still idle.
    EXPECT_EQ(State(), StateChanged(Idle, 1, 1));

    container.Deactivate();
    EXPECT_EQ(editor->Properties(), E_FAIL);
}

TEST_F(EditorFrames, ANameForADeletedItemGoesToNoOther)
{
    Insert(First);
    Insert(Second);
    // The second item is selected and deleted while its frame is open, which moves the selection
    // to the first. The typed name must not follow it. OK leaves the frame open, so Cancel has to
    // close it.
    Properties({openExtended, clickName, Type("Orphan"), OnceInDialog([&] { editor->Delete(); }), ClickInDialog("OK"),
                ClickInDialog("Cancel")});
    EXPECT_EQ(SavedNames(), Names{L"FixtureClass1"});
}

TEST_F(EditorFrames, SurvivesTheHostDestroyingTheEditorBehindAnItemsFrame)
{
    Insert(First);
    // The typed name has no item left to go to, so OK does not close this frame either.
    Properties({openExtended, clickName, Type("Orphan"), OnceInDialog([&] { DestroyEditor(); }), ClickInDialog("OK"),
                ClickInDialog("Cancel")});
    EXPECT_TRUE(IsEditorGone());
}

TEST_F(EditorFrames, GoesWithTheHostsWindow)
{
    Insert(First);
    // No closing click follows in the script: the frame is owned by the host's window and is
    // destroyed with it.
    const auto closeHost = [&] {
        DestroyEditor();
        DestroyWindow(top.Window());
    };
    Properties({openExtended, clickName, Type("Orphan"), OnceInDialog(closeHost)});
    EXPECT_TRUE(IsEditorGone());
}

TEST_F(EditorFrames, SurvivesTheHostDestroyingTheEditorBehindTheFormsFrame)
{
    // Nothing was typed here, so OK alone closes the frame although the editor is gone.
    Properties({OnceInDialog([&] { DestroyEditor(); }), ClickInDialog("OK")});
    EXPECT_TRUE(IsEditorGone());
}

} // namespace
} // namespace qv::test
