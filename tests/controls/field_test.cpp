/*
 * Tests the combo box, list box and text box as fields that a user edits and a host reads, writes
 * and disables. Most tests place a control, feed it input and compare three things: its
 * properties, the events meant for the user's actions, and the property notifications that a
 * PropertySpy logs. A put by the host is expected to notify but not to raise events. Several tests
 * cut an action short by disabling or deactivating the control, and the last ones run the text box
 * in a dialog that competes for the same keys.
 */
#include "platform/control/font.h"
#include "tests/controls/placed.h"
#include "tests/support/dialog_host.h"

namespace qv::test
{
namespace
{

// The temporary lives to the end of the full expression, so its pointer may be passed to a call
// but not kept after that statement.
Bstr B(std::wstring_view text)
{
    return Bstr(text);
}

template <class Interface>
void ExpectItemRules(REFCLSID classId, UINT countMessage, UINT findMessage)
{
    // Without a window, bad arguments are still told apart: a null or empty item gives
    // E_INVALIDARG and a null output E_POINTER, while valid arguments give E_FAIL because there is
    // no list to work on.
    const auto inactive = CreateObject<Interface>(classId);
    EXPECT_EQ(inactive->AddItem(nullptr), E_INVALIDARG);
    EXPECT_EQ(inactive->RemoveItem(B(L"").Get()), E_INVALIDARG);
    EXPECT_EQ(inactive->AddItem(B(L"a").Get()), E_FAIL);
    EXPECT_EQ(inactive->Clear(), E_FAIL);
    EXPECT_EQ(inactive->put__Default(nullptr), E_FAIL);
    EXPECT_EQ(inactive->get__Default(Bstr().Put()), E_FAIL);
    EXPECT_EQ(inactive->get__Default(nullptr), E_POINTER);

    const Placed<Interface> list(classId, {120, 60});
    const auto addBoth = [&] {
        EXPECT_EQ(list->AddItem(B(L"pear").Get()), S_OK);
        EXPECT_EQ(list->AddItem(B(L"pea").Get()), S_OK);
        // The start index -1 makes the search cover the whole list. The result is the row of
        // "pear": 0 in the order of adding, 1 once "pea" is sorted before it.
        return list.Child().Send(findMessage, -1, "pear");
    };
    // Sorted is put while the window exists, so it does not touch this list and "pear" stays in
    // row 0.
    list->put_Sorted(VARIANT_TRUE);
    EXPECT_EQ(addBoth(), 0);
    // Items are compared whole and without regard to case: "PEAR" is a duplicate, "pe" matches
    // nothing though both items begin with it, and "Pea" removes "pea".
    EXPECT_EQ(list->AddItem(B(L"PEAR").Get()), E_FAIL);
    EXPECT_EQ(list->RemoveItem(B(L"pe").Get()), E_FAIL);
    EXPECT_EQ(list->RemoveItem(B(L"Pea").Get()), S_OK);
    EXPECT_EQ(list.Child().Send(countMessage), 1);

    // "pear" was still in the list here, yet adding it again succeeds below, so the items do not
    // outlive the window.
    list.container.Deactivate();
    list.container.Activate();
    EXPECT_EQ(addBoth(), 1);
    EXPECT_EQ(list->Clear(), S_OK);
    EXPECT_EQ(list.Child().Send(countMessage), 0);
}

TEST(Items, AreUniqueLiveInTheWindowAndAreSortedFromTheNextActivation)
{
    ExpectItemRules<IQvComboBox>(CLSID_CQvComboBox, CB_GETCOUNT, CB_FINDSTRINGEXACT);
    ExpectItemRules<IQvListBox>(CLSID_CQvListBox, LB_GETCOUNT, LB_FINDSTRINGEXACT);
}

TEST(ComboBox, TellsTypingFromPickingAndIsSilentAboutPuts)
{
    Placed<IQvComboBox> combo(CLSID_CQvComboBox, {120, 60});
    combo->AddItem(B(L"one").Get());
    combo->AddItem(B(L"two").Get());
    combo.Put(L"Text", L"x");
    EXPECT_EQ(combo.events.Take(), Log{});

    Click(combo.Window(), {80, 10});
    // Home puts the caret before the "x" wherever the click left it, so Delete removes that
    // character. This is the first of the three changes, "a" and "b" are the others.
    PressKeys({VK_HOME});
    PressKeys({VK_DELETE});
    TypeText("ab");
    EXPECT_EQ(combo.events.Take(), (Log{"EditChange", "EditChange", "EditChange"}));
    EXPECT_EQ(combo.Text(), L"ab");

    std::wstring picked;
    // Reading Text inside the event shows that the picked item is already in place when the host
    // hears of it.
    combo.events.react = [&](auto&) {
        picked = combo.Text();
        return S_OK;
    };
    Click(combo.Window(), {112, 10});
    const LONG row = combo.Child().Send(CB_GETITEMHEIGHT);
    // The open list hangs below the closed box, so one and a half rows down is the middle of the
    // second item. With rows of 16 pixels that is 24 below the edge.
    Click(combo.Window(), {20, combo.Child().ClientRect().bottom + row + row / 2});
    EXPECT_EQ(combo.events.Take(), Log{"SelectionChange"});
    EXPECT_EQ(picked, L"two");
}

TEST(ComboBox, ClosesItsListWhenDisabled)
{
    Placed<IQvComboBox> combo(CLSID_CQvComboBox, {120, 60});
    combo->AddItem(B(L"one").Get());
    combo->AddItem(B(L"two").Get());
    Click(combo.Window(), {112, 10});
    ASSERT_TRUE(combo.Child().Send(CB_GETDROPPEDSTATE));
    ASSERT_EQ(combo.Put(L"Enabled", false), S_OK);
    EXPECT_FALSE(combo.Child().Send(CB_GETDROPPEDSTATE));
    const LONG row = combo.Child().Send(CB_GETITEMHEIGHT);
    // The same spot as a pick of "two", but the list is closed by now. The messages are pumped
    // first so that a late event would still reach the log.
    Click(combo.Window(), {20, combo.Child().ClientRect().bottom + row + row / 2});
    PumpMessages();
    EXPECT_EQ(combo.events.Take(), Log{});
    EXPECT_EQ(combo.Text(), L"");
}

TEST(ComboBox, UsesTheClipboardHasNoUndoAndFillsWhatItLeavesUncovered)
{
    const Placed<IQvComboBox> combo(CLSID_CQvComboBox, {120, 60});
    combo->put_FillColor(Green);
    // The box itself is only as tall as its one line, so row 55 of 60 belongs to the control's own
    // fill.
    EXPECT_EQ(combo.Pixel(60, 55), Green);

    combo.Put(L"Text", L"ab");
    SetFocus(combo.Window());
    // Cutting empties the field because all of its text is selected when it gets the focus.
    PressKeys({VK_CONTROL, 'X'});
    EXPECT_EQ(combo.Text(), L"");
    PressKeys({VK_CONTROL, 'V'});
    PressKeys({VK_CONTROL, 'V'});
    // An undo would take back the second paste and leave "ab".
    PressKeys({VK_CONTROL, 'Z'});
    EXPECT_EQ(combo.Text(), L"abab");
}

TEST(ListBox, SelectsByTextAndRaisesChangeForTheUserOnly)
{
    Placed<IQvListBox> list(CLSID_CQvListBox, {120, 60});
    list->AddItem(B(L"one").Get());
    list->AddItem(B(L"two").Get());
    PropertySpy sink(list.control.Get());

    // The match ignores case, but the getter gives the item's own spelling. The failed put changes
    // nothing, so the log holds a single notification.
    EXPECT_EQ(list.Put(L"SelectedItem", L"TWO"), S_OK);
    EXPECT_EQ(list.Put(L"SelectedItem", L"three"), E_FAIL);
    EXPECT_EQ(list.Text(L"SelectedItem"), L"two");
    EXPECT_EQ(sink.Take(), Log{"changed 1011"});
    // A null text clears the selection, after which the getter succeeds with a null string.
    EXPECT_EQ(list->put_SelectedItem(nullptr), S_OK);
    Bstr none(L"x");
    EXPECT_EQ(list->get_SelectedItem(none.Put()), S_OK);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_EQ(list.events.Take(), Log{});

    Click(list.Window(), {20, 6});
    EXPECT_EQ(list.Text(L"SelectedItem"), L"one");
    PressKeys({VK_DOWN});
    EXPECT_EQ(list.Text(L"SelectedItem"), L"two");
    EXPECT_EQ(list.events.Take(), (Log{"Change", "Change"}));
}

// Gives a height in client coordinates, so it holds only while the list is scrolled to its top.
// Row 2 with rows of 16 pixels gives 40.
LONG MiddleOf(const Placed<IQvListBox>& list, LONG row)
{
    const auto height = static_cast<LONG>(list.Child().Send(LB_GETITEMHEIGHT));
    return row * height + height / 2;
}

// A press that the control is disabled in the middle of, and what the host hears before that.
struct CutPress
{
    const char* name;
    // The rows that the mouse passes over, the button going down on the first.
    std::vector<LONG> rows;
    // Runs with the button still held, before the control is disabled. Left empty, nothing happens
    // in between.
    std::function<void(Placed<IQvListBox>&)> meanwhile;
    // Once the button is up again.
    const wchar_t* selected;
    // Both logs cover the time before the control is disabled, and stay empty for a case in which
    // the host hears nothing.
    Log events = {};
    Log notified = {};
};

// A press moves the window's selection at once, but the host hears of it only when the button
// comes up. Disabling in between must therefore go back to the last selection that was put or
// notified.
TEST(ListBox, KeepsTheSelectionTheHostLastHeardOfWhenDisabledWhileTheButtonIsDown)
{
    // The returned function copies only the pointer, which is enough because string literals last
    // as long as the program.
    const auto remove = [](const wchar_t* text) {
        return [=](Placed<IQvListBox>& list) { EXPECT_EQ(list->RemoveItem(B(text).Get()), S_OK); };
    };
    // Rows count from 0 and "three", in row 2, is selected beforehand. Removing "one" shifts it to
    // row 1, so going back to a remembered row number would end on "four". In the key case the
    // press moves to row 0 and the key on to row 1, which the host hears of, so "two" stays.
    const CutPress presses[] = {
        {"a press", {0}, {}, L"three"},
        {"a drag", {0, 1, 3}, {}, L"three"},
        {"an item above removed", {3}, remove(L"one"), L"three"},
        {"the selected item removed and added again",
         {0},
         [&](Placed<IQvListBox>& list) {
             // The new item has the same text but is not the one that was selected, so there is
             // nothing to go back to.
             remove(L"three")(list);
             EXPECT_EQ(list->AddItem(B(L"three").Get()), S_OK);
         },
         L""},
        {"a put",
         {0},
         [](Placed<IQvListBox>& list) { EXPECT_EQ(list.Put(L"SelectedItem", L"four"), S_OK); },
         L"four",
         {},
         {"changed 1011"}},
        {"a key", {0}, [](Placed<IQvListBox>&) { PressKeys({VK_DOWN}); }, L"two", {"Change"}, {"changed 1011"}},
        {"a key whose Change handler disables the list",
         {0},
         [](Placed<IQvListBox>& list) {
             // The control is disabled inside the event here, so the Change and its notification
             // must come out before those for Enabled.
             list.events.react = [&](auto&) { return list.Put(L"Enabled", false); };
             PressKeys({VK_DOWN});
         },
         L"two",
         {"Change"},
         {"changed 1011", "request -514", "changed -514"}},
    };
    for (const CutPress& press : presses)
    {
        SCOPED_TRACE(press.name);
        Placed<IQvListBox> list(CLSID_CQvListBox, {120, 90});
        for (const wchar_t* text : {L"one", L"two", L"three", L"four"})
            list->AddItem(B(text).Get());
        list.Put(L"SelectedItem", L"three");
        // Connected after the first put, so that the log starts with the press.
        PropertySpy sink(list.control.Get());
        for (size_t i = 0; i < press.rows.size(); ++i)
        {
            // The mouse moves before the button goes down, so the press lands on the first row and
            // the later rows are a drag.
            MoveMouse(list.Child(), {20, MiddleOf(list, press.rows[i])});
            if (i == 0)
                Press();
        }
        // The capture proves that the press is still going on. Without it, disabling would
        // interrupt nothing.
        EXPECT_EQ(GetCapture(), list.Child());
        if (press.meanwhile)
            press.meanwhile(list);
        EXPECT_EQ(list.events.Take(), press.events);
        EXPECT_EQ(sink.Take(), press.notified);
        // Putting the value it already has notifies as well, so the case that disabled the list in
        // its handler expects the same two lines afterwards.
        EXPECT_EQ(list.Put(L"Enabled", false), S_OK);
        Release();
        PumpMessages();
        EXPECT_EQ(list.Text(L"SelectedItem"), press.selected);
        EXPECT_EQ(list.events.Take(), Log{});
        EXPECT_EQ(sink.Take(), (Log{"request -514", "changed -514"}));
    }
}

// Its scroll bar holds the mouse too, in a loop of its own, and moves no selection.
TEST(ListBox, KeepsNoSelectionWhenDisabledWhileItsScrollArrowIsHeld)
{
    // Nine items are more than 90 pixels can show, which gives the list its scroll bar.
    Placed<IQvListBox> list(CLSID_CQvListBox, {120, 90});
    for (const wchar_t* text : {L"one", L"two", L"three", L"four", L"five", L"six", L"seven", L"eight", L"nine"})
        list->AddItem(B(text).Get());
    // Half a scroll bar in from the right, with 2 pixels more for the border. A bar 17 pixels wide
    // gives x = 110.
    const POINT arrow{120 - GetSystemMetrics(SM_CXVSCROLL) / 2 - 2, 90 - 6};
    POINT onScreen = arrow;
    // WM_NCHITTEST takes screen coordinates. The assertion stops the test if the point misses the
    // bar.
    ClientToScreen(list.Window(), &onScreen);
    ASSERT_EQ(list.Child().Send(WM_NCHITTEST, 0, MAKELPARAM(onScreen.x, onScreen.y)), HTVSCROLL);
    PropertySpy sink(list.control.Get());
    // The loop that follows the arrow ends only with the release, so both steps have to run from
    // within it. The first puts Enabled only once the list has the capture.
    PressAndPlay(list.Window(), arrow,
                 {[&] { return GetCapture() == list.Child() && list.Put(L"Enabled", false) == S_OK; },
                  [&] { return (Release(), true); }});
    EXPECT_EQ(list.Text(L"SelectedItem"), L"");
    EXPECT_EQ(list.events.Take(), Log{});
    EXPECT_EQ(sink.Take(), (Log{"request -514", "changed -514"}));
}

TEST(ListBox, FollowsNoDragOnceDisabledWhileTheButtonIsDown)
{
    Placed<IQvListBox> list(CLSID_CQvListBox, {120, 60});
    for (const wchar_t* text : {L"one", L"two", L"three"})
        list->AddItem(B(text).Get());
    PropertySpy sink(list.control.Get());
    MoveMouse(list.Child(), {20, MiddleOf(list, 0)});
    Press();
    EXPECT_EQ(list.Put(L"Enabled", false), S_OK);
    MoveMouse(list.Child(), {20, MiddleOf(list, 2)});
    Release();
    // As before the press.
    EXPECT_EQ(list.Text(L"SelectedItem"), L"");
    EXPECT_EQ(list.events.Take(), Log{});

    // Nor does the list go on following the mouse once it takes it again.
    ASSERT_EQ(list.Put(L"Enabled", true), S_OK);
    MoveMouse(list.Child(), {20, MiddleOf(list, 1)});
    EXPECT_EQ(list.Text(L"SelectedItem"), L"");
    Click(list.Child(), {20, MiddleOf(list, 1)});
    EXPECT_EQ(list.Text(L"SelectedItem"), L"two");
    EXPECT_EQ(list.events.Take(), Log{"Change"});
    // Disabling and enabling give a pair each, and only the last click adds a change of the
    // selection. The interrupted press leaves no trace.
    EXPECT_EQ(sink.Take(), (Log{"request -514", "changed -514", "request -514", "changed -514", "changed 1011"}));
}

TEST(ListBox, ShowsNewItemsOnlyWhenRedrawIsOnAgain)
{
    const Placed<IQvListBox> list(CLSID_CQvListBox, {120, 60});
    list->put_BackColor(Blue);
    list->put_ForeColor(Red);
    EXPECT_EQ(list.Pixel(60, 30), Blue);
    // A VARIANT_BOOL is 0 or -1, so 1 is refused rather than taken for true.
    EXPECT_EQ(list->put_Redraw(1), E_INVALIDARG);
    EXPECT_EQ(list->put_Redraw(VARIANT_FALSE), S_OK);
    list->AddItem(B(L"one").Get());
    EXPECT_EQ(list.Ink(), RECT{});
    EXPECT_EQ(list->put_Redraw(VARIANT_TRUE), S_OK);
    EXPECT_NE(list.Ink(), RECT{});

    list.container.Deactivate();
    // The redraw state belongs to the window, so without one it can be neither read nor put.
    VARIANT_BOOL redraw = VARIANT_FALSE;
    EXPECT_EQ(list->get_Redraw(&redraw), E_FAIL);
    EXPECT_EQ(list->put_Redraw(VARIANT_TRUE), E_FAIL);
}

TEST(TextBox, RaisesChangeForEachEditAndKeepsTabAndTheClipboardKeys)
{
    Placed<IQvTextBox> box(CLSID_CQvTextBox, {120, 60});
    box.Put(L"Text", L"z");
    EXPECT_EQ(box.events.Take(), Log{});
    SetFocus(box.Window());
    // The caret starts before the "z". Return adds two characters but raises one Change, so three
    // keys give three events.
    TypeText("a\t\r");
    EXPECT_EQ(box.Text(), L"a\t\r\nz");
    EXPECT_EQ(box.events.Take(), (Log{"Change", "Change", "Change"}));

    // The caret stands at the start of the second line, so this selects just the "z". It is
    // copied, deleted, brought back by the undo and then pasted behind itself.
    PressKeys({VK_SHIFT, VK_END});
    PressKeys({VK_CONTROL, 'C'});
    PressKeys({VK_DELETE});
    EXPECT_EQ(box.Text(), L"a\t\r\n");
    PressKeys({VK_CONTROL, 'Z'});
    PressKeys({VK_END});
    PressKeys({VK_CONTROL, 'V'});
    EXPECT_EQ(box.Text(), L"a\t\r\nzz");
}

TEST(TextBox, KeepsItsTextAcrossActivationWhoeverReadsItMeanwhile)
{
    const Placed<IQvTextBox> box(CLSID_CQvTextBox, {120, 60});
    EXPECT_TRUE(SavedBytes(box.control.Get()).ends_with(Hex("0800 02000000 0000")));
    SetFocus(box.Window());
    TypeText("typed");
    // The typed text has to be taken from the window before that is destroyed.
    box.container.Deactivate();
    EXPECT_EQ(box.Text(), L"typed");

    PropertySpy browser(box.control.Get());
    // The sink reads Text from within whatever notification activation sends, when a window that
    // is not yet filled must not pass for an empty text.
    browser.react = [&](auto&) {
        EXPECT_EQ(box.Text(), L"typed");
        return S_OK;
    };
    box.container.Activate();
    EXPECT_EQ(box.Child().Text(), L"typed");
}

TEST(TextBox, ShowsItsColorsAndFont)
{
    const Placed<IQvTextBox> box(CLSID_CQvTextBox, {120, 60});
    box.WriteRedOnBlue(L"H");
    const RECT small = box.Ink();
    EXPECT_NE(small, RECT{});

    const ComPtr<IFontDisp> font = CreateDefaultFont();
    Put(font.Get(), L"Name", L"Tahoma");
    Put(font.Get(), L"Size", 24);
    PropertySpy sink(box.control.Get());
    EXPECT_EQ(box->put_Font(font.Get()), S_OK);
    // Both requests come before the first change, so a sink is asked before it is told.
    EXPECT_EQ(sink.Take(), (Log{"request -512", "request -512", "changed -512", "changed -512"}));
    EXPECT_GT(Height(box.Ink()), 2 * Height(small));
}

// The system's edit windows take no typing past about 30,000 characters unless they are told otherwise.
template <class Interface>
size_t LengthAfterTyping(REFCLSID classId, std::string_view typed)
{
    const Placed<Interface> field(classId, {120, 60});
    RequireOk(field.Put(L"Text", std::wstring(40'000, L'x').c_str()));
    SetFocus(field.Window());
    // Without this the typing would go in front of the long text. Either way the length tells
    // whether it was accepted.
    PressKeys({VK_END});
    TypeText(typed);
    return field.Text().size();
}

TEST(Fields, TakeTypingIntoATextOfAnyLength)
{
    // The text box keeps the tab as a character, which makes two more than 40,000. The combo box
    // is sent one letter only.
    EXPECT_EQ(LengthAfterTyping<IQvTextBox>(CLSID_CQvTextBox, "a\t"), 40'002U);
    EXPECT_EQ(LengthAfterTyping<IQvComboBox>(CLSID_CQvComboBox, "a"), 40'001U);
}

// The parameter says whether the host offers a key to the control before the dialog handles it, or
// leaves it to the dialog alone.
class TextBoxInADialog : public testing::TestWithParam<DialogHost::Keys>
{
};

INSTANTIATE_TEST_SUITE_P(Hosts, TextBoxInADialog,
                         testing::Values(DialogHost::Keys::DialogOnly, DialogHost::Keys::ControlFirst));

TEST_P(TextBoxInADialog, LeavesEscapeToTheDialogAndTabToAHostThatDoesNotOfferIt)
{
    const DialogHost host(CLSID_CQvTextBox, GetParam());
    const auto box = host.site->Control<IDispatch>();
    // Kept from the start, since the checks below must find this very window alive after Escape
    // and not a new one.
    const WindowRef edit = GetWindow(host.ControlWindow(), GW_CHILD);
    SetFocus(host.ControlWindow());
    TypeText("ab");
    PressKeys({VK_ESCAPE});
    EXPECT_EQ(host.Cancels(), 1);
    ASSERT_TRUE(IsWindow(edit));
    EXPECT_EQ(GetText(box.Get(), L"Text"), L"ab");

    // If offered, Tab becomes part of the text and the focus stays. Otherwise the dialog uses it
    // to move to its button.
    const bool offered = GetParam() == DialogHost::Keys::ControlFirst;
    PressKeys({VK_TAB});
    EXPECT_EQ(GetText(box.Get(), L"Text"), offered ? L"ab\t" : L"ab");
    EXPECT_EQ(GetFocus(), offered ? edit : host.Button());

    SetFocus(edit);
    // Here Escape goes around the dialog's own handling, and the edit window must survive that
    // too.
    host.PressPastTheDialogManager({VK_ESCAPE});
    EXPECT_TRUE(IsWindow(edit));
}

TEST_P(TextBoxInADialog, LeavesTheDialogToMoveOnWhenItsHandlerDisablesIt)
{
    const DialogHost host(CLSID_CQvTextBox, GetParam());
    const auto box = host.site->Control<IDispatch>();
    EventSpy events(box.Get());
    // The "a" raises the one Change and disables the box. Tab can then no longer be typed, so even
    // a host that offers it moves on to the button, and the "b" never reaches the text.
    events.react = [&](auto&) { return Put(box.Get(), L"Enabled", false); };
    SetFocus(host.ControlWindow());
    TypeText("a\tb");
    EXPECT_EQ(events.Take(), Log{"Change"});
    EXPECT_EQ(GetText(box.Get(), L"Text"), L"a");
    EXPECT_EQ(GetFocus(), host.Button());
}

} // namespace
} // namespace qv::test
