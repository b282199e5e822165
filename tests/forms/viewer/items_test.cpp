/*
 * Checks how the items of a loaded form are named, moved, ordered, focused and fed with keys and
 * mouse input. The first tests share a fixture that loads one form of five items and turns the
 * item collection, the window stack and the focus into names, so that results compare as lists of
 * names. The later ones load forms with real controls whose handlers disable a control in the
 * middle of its own input. What a script passes to Host.Note lands in a log that host.Take()
 * returns and empties, so each check sees just what came since the last one.
 */
#include "tests/forms/viewer/viewer_test.h"

#include <array>

namespace qv::test
{
namespace
{

using Names = std::vector<std::wstring>;

class ViewerItems : public ViewerTest
{
protected:
    void SetUp() override
    {
        // Tab numbers follow the order of this list and start at 1, so Label has 1 and C has 5.
        // The label and the invisible item count too, although the Tab key passes over both.
        ASSERT_EQ(Load({.items = {{L"Label", CLSID_LabelFixture, {0, 0, 40, 20}},
                                  {L"A", CLSID_Fixture, {50, 10, 90, 30}, L"tag of A"},
                                  {L"B", CLSID_Fixture, {100, 0, 140, 20}},
                                  {L"Unseen", CLSID_InvisibleFixture, {150, 0, 190, 20}},
                                  {L"C", CLSID_Fixture, {200, 0, 240, 20}}}}),
                  S_OK);
    }

    Names TabOrder() const
    {
        Names names;
        for (const auto& item : Items())
            names.push_back(NameOf(item));
        return names;
    }

    // Of the first item whose window passes the test.
    std::wstring NameWhere(const std::function<bool(WindowRef)>& test) const
    {
        for (const auto& item : Items())
        {
            if (test(WindowOf(item)))
                return NameOf(item);
        }
        // An empty name means that no item matched. BottomToTop gets it for a child window that
        // holds no item, FocusAfter when the focus is outside the items.
        return L"";
    }

    Names BottomToTop() const
    {
        Names names;
        // Inserting at the front reverses the children, so the one visited first ends up last, as
        // the topmost. An item's window lies one level below the form's own child, hence the
        // comparison through GetParent.
        for (const WindowRef child : ChildrenOf(FormWindow()))
            names.insert(names.begin(), NameWhere([&](WindowRef window) { return GetParent(window) == child; }));
        return names;
    }

    // The keys of one call form a chord: {VK_SHIFT, VK_TAB} is one step backwards.
    std::wstring FocusAfter(std::initializer_list<BYTE> keys) const
    {
        PressKeys(keys);
        return NameWhere([](WindowRef window) { return window.ContainsFocus(); });
    }
};

// One details object is kept through a move and a change of form, so values cached at its creation
// would show up as stale.
TEST_F(ViewerItems, DetailsAskTheViewerAfresh)
{
    const auto item = Items()[1];
    ComPtr<IFormViewerItemDetails> details;
    ASSERT_EQ(viewer->GetItemDetails(item.Get(), details.Put()), S_OK);
    const auto texts = [&](const Names& properties) {
        Names values;
        for (const std::wstring& property : properties)
            values.push_back(GetText(details.Get(), property.c_str()));
        return values;
    };
    const Names position{L"Left", L"Top", L"Width", L"Height", L"TabNumber"};
    EXPECT_EQ(texts({L"ClassId", L"Name", L"Tag"}), (Names{GuidText(CLSID_Fixture), L"A", L"tag of A"}));
    // From the rectangle {50, 10, 90, 30}: the width is 90 - 50 = 40 and the height 30 - 10 = 20.
    EXPECT_EQ(texts(position), (Names{L"50", L"10", L"40", L"20", L"2"}));
    // Just fits the form of 300 by 200: 290 + 10 = 300 and 180 + 20 = 200.
    ASSERT_EQ(viewer->SetItemPosition(item.Get(), 290, 180, 10, 20, 4), S_OK);
    EXPECT_EQ(texts(position), (Names{L"290", L"180", L"10", L"20", L"4"}));

    ASSERT_EQ(Load(TwoItems()), S_OK);
    // The item has left the viewer with its form, so the name cannot be asked for any more, but
    // the details still hand out the item itself.
    EXPECT_EQ(details->get_Name(Bstr().Put()), E_FAIL);
    EXPECT_EQ(Get(details.Get(), L"Item").pdispVal, item.Get());
}

TEST_F(ViewerItems, TheTabNumberDecidesOrderAndStacking)
{
    // Fetched once, before the moves, so that an index means the same item in every row: 2 is B
    // throughout.
    const auto items = Items();
    // Index, new tab number and the order expected after it. Each row starts from the result of
    // the row before: the first leaves B at 3, where it already is; the third takes Label from 2
    // to 5, and A, Unseen and C each move up by one.
    const std::tuple<size_t, LONG, Names> moves[] = {
        {2, 3, {L"Label", L"A", L"B", L"Unseen", L"C"}},
        {2, 1, {L"B", L"Label", L"A", L"Unseen", L"C"}},
        {0, 5, {L"B", L"A", L"Unseen", L"C", L"Label"}},
        {2, 2, {L"A", L"B", L"Unseen", L"C", L"Label"}},
    };
    for (auto [index, tabNumber, order] : moves)
    {
        ASSERT_EQ(viewer->SetItemPosition(items[index].Get(), 0, 0, 10, 10, tabNumber), S_OK);
        EXPECT_EQ(TabOrder(), order);
        // The anchor stays on top.
        order.emplace_back();
        EXPECT_EQ(BottomToTop(), order);
    }
}

TEST_F(ViewerItems, RefuseAPositionOutsideTheForm)
{
    const auto item = Items()[1];
    // Left, top, width, height and tab number. 291 + 10 is one past the right edge at 300, and
    // with five items the tab numbers run from 1 to 5. The rows with LONG_MAX are there because 10
    // + LONG_MAX overflows a LONG, so a check that adds in that type could take them for small.
    const std::array<LONG, 5> cases[] = {
        {10, 10, -1, 10, 1},      {10, 10, 10, -1, 1},      {291, 0, 10, 10, 1}, {0, -1, 10, 10, 1},
        {10, 10, 0, 10, 1},       {0, 0, 10, 10, 0},        {0, 0, 10, 10, 6},   {10, 0, LONG_MAX, 10, 1},
        {0, 10, 10, LONG_MAX, 1}, {LONG_MAX, 0, 10, 10, 1},
    };
    for (const auto& [left, top, width, height, tabNumber] : cases)
        EXPECT_EQ(viewer->SetItemPosition(item.Get(), left, top, width, height, tabNumber), E_INVALIDARG);
    EXPECT_EQ(WindowOf(item).RectIn(FormWindow()), (RECT{50, 10, 90, 30}));
    // Four zeros are accepted, although a width of 0 beside a height of 10 was refused above.
    EXPECT_EQ(viewer->SetItemPosition(item.Get(), 0, 0, 0, 0, 1), S_OK);
}

TEST_F(ViewerItems, CheckWindowPointersItemAndVisibilityInThatOrder)
{
    const auto item = Items()[0];
    // Not null, but a pointer to another interface of the item, which the viewer must not
    // recognize as one of its items.
    auto* const otherInterface = reinterpret_cast<IDispatch*>(RequireInterface<IOleObject>(item).Get());
    Bstr name;
    LONG number = 0;
    EXPECT_EQ(viewer->GetItemName(nullptr, name.Put()), E_POINTER);
    // Both arguments are bad; the null result pointer is reported before the unknown item.
    EXPECT_EQ(viewer->GetItemName(otherInterface, nullptr), E_POINTER);
    EXPECT_EQ(viewer->GetItemPosition(item.Get(), &number, &number, &number, &number, nullptr), E_POINTER);
    // The null item comes before the negative width and the tab number 0, which alone would give
    // E_INVALIDARG.
    EXPECT_EQ(viewer->SetItemPosition(nullptr, 0, 0, -1, 0, 0), E_POINTER);

    FormWindow().Show(false);
    // An unknown item is still told apart while the form is hidden, so the item is checked before
    // the visibility.
    EXPECT_EQ(viewer->GetItemName(otherInterface, name.Put()), E_INVALIDARG);
    EXPECT_EQ(viewer->GetItemName(item.Get(), name.Put()), E_FAIL);
    EXPECT_EQ(viewer->SetItemPosition(item.Get(), 0, 0, 10, 10, 1), E_FAIL);
    EXPECT_EQ(viewer->get_Items(ComPtr<IFormViewerItemCollection>().Put()), E_FAIL);
    EXPECT_EQ(viewer->get_Items(nullptr), E_POINTER);
    EXPECT_EQ(viewer->get_Form(nullptr), E_POINTER);

    container.Deactivate();
    // Without a window even null pointers give E_FAIL, so the window is checked first of all.
    EXPECT_EQ(viewer->GetItemName(nullptr, nullptr), E_FAIL);
}

TEST_F(ViewerItems, AScriptWalksThemWithForEach)
{
    viewer->Expose(Bstr(L"Viewer").Get(), viewer.Get());
    // The script takes the collection, unloads the form and only then walks it, so the collection
    // has to keep its items by itself. Item counts from 1: the first comparison with Item(2) is
    // False, noted as 0, the second True, noted as -1, and Count is still 2.
    ASSERT_EQ(Load(TwoItems({L"Sub Alpha_Click", L"Set all = Viewer.Items", L"Viewer.Unload", L"For Each item In all",
                             L"Host.Note item Is all.Item(2)", L"Next", L"Host.Note all.Count", L"End Sub"})),
              S_OK);
    Click(FormWindow(), {20, 20});
    EXPECT_EQ(host.Take(), (Log{"0", "-1", "2"}));
    // Or the viewer would hold itself for ever.
    viewer->Expose(Bstr(L"Viewer").Get(), host.Object().Get());
}

TEST_F(ViewerItems, TabGoesRoundThoseThatTakeTheFocus)
{
    // A point below all the items, so the form itself gets the focus and the next Tab starts a new
    // round.
    Click(FormWindow(), {50, 100});
    for (const auto name : {L"A", L"B", L"C", L"A"})
        EXPECT_EQ(FocusAfter({VK_TAB}), name);
    Click(FormWindow(), {50, 100});
    for (const auto name : {L"C", L"B", L"A", L"C"})
        EXPECT_EQ(FocusAfter({VK_SHIFT, VK_TAB}), name);
    // The backward round ended on C, so going on to A shows that Ctrl+Tab moves forwards and
    // wraps.
    EXPECT_EQ(FocusAfter({VK_CONTROL, VK_TAB}), L"A");

    // A control that wants the Tab key gets it for itself, so the focus stays on A.
    Put(Items()[1].Get(), L"WantsTab", true);
    EXPECT_EQ(FocusAfter({VK_TAB}), L"A");
    // Attached after the Tab, so the log holds just the x, which is character 120.
    EventSpy events(Items()[1].Get());
    TypeText("x");
    EXPECT_EQ(events.Take(), Log{"KeyPress(120)"});
}

TEST_F(ViewerItems, TabLeavesTheFocusWhenNoItemTakesIt)
{
    // No items at all, then only a label: the search for the next item must end without a taker
    // and leave the focus on the form.
    for (const FormDescription& form : {FormDescription{}, FormDescription{.items = {{L"L", CLSID_LabelFixture, {}}}}})
    {
        ASSERT_EQ(Load(form), S_OK);
        Click(FormWindow(), {50, 100});
        PressKeys({VK_TAB});
        EXPECT_EQ(GetFocus(), FormWindow());
    }
}

// The viewer offers the keys to the control around the focus before the window gets them.
TEST_F(ViewerTest, ATextBoxThatItsHandlerDisablesTakesNoMoreKeys)
{
    ASSERT_EQ(Load({.items = {{L"Box", ClassIdOf(L"QvControlPack.QvTextBox"), {10, 10, 110, 40}}},
                    .script = {L"Sub Box_Change()\r\nHost.Note Box.Text\r\nBox.Enabled = False\r\nEnd Sub"}}),
              S_OK);
    Click(FormWindow(), {20, 20});
    // The handler disables the box at the first letter. The b, the c, the tab and the backspace
    // after it must change nothing, so Change is noted once.
    TypeText("abc\t");
    PressKeys({VK_BACK});
    EXPECT_EQ(host.Take(), Log{"a"});
    EXPECT_EQ(GetText(Items()[0].Get(), L"Text"), L"a");
}

TEST_F(ViewerTest, TabGoesOnFromATextBoxThatItsHandlerDisables)
{
    const CLSID textBox = ClassIdOf(L"QvControlPack.QvTextBox");
    ASSERT_EQ(Load({.items = {{L"Box", textBox, {10, 10, 110, 40}}, {L"Other", textBox, {10, 50, 110, 80}}},
                    .script = {L"Sub Box_Change()\r\nHost.Note Box.Text\r\nBox.Enabled = False\r\nEnd Sub",
                               Noting(L"Other_Change()", L"Other.Text")}}),
              S_OK);
    const auto items = Items();
    Click(FormWindow(), {20, 20});
    // The a disables Box from within its own Change. Tab must still find its way from there to
    // Other, whose text then grows to b and bc.
    TypeText("a\tbc");
    EXPECT_EQ(host.Take(), (Log{"a", "b", "bc"}));
    EXPECT_EQ(GetText(items[0].Get(), L"Text"), L"a");
    EXPECT_TRUE(WindowOf(items[1]).ContainsFocus());
}

// Tab lands on a disabled item as on any other, but the keys that follow go nowhere.
TEST_F(ViewerTest, TabLandsOnDisabledItemsWhichTakeNoKeys)
{
    // The joined string is a temporary that lives until the end of the full expression, long
    // enough for ClassIdOf to read it through c_str().
    const auto pack = [](const wchar_t* name) { return ClassIdOf((std::wstring(L"QvControlPack.") + name).c_str()); };
    ASSERT_EQ(Load({.items = {{L"Box", pack(L"QvTextBox"), {10, 10, 110, 40}},
                              {L"Bar", pack(L"QvHorzScrollBar"), {10, 50, 110, 70}},
                              {L"Go", pack(L"QvButton"), {10, 80, 110, 110}}},
                    .script = {L"Sub Form_Load()", L"Box.Enabled = False", L"Bar.Enabled = False",
                               L"Go.Enabled = False", L"End Sub", Noting(L"Box_Change", L"\"Box\""),
                               Noting(L"Bar_Change", L"\"Bar\""), Noting(L"Go_Click", L"\"Go\"")}}),
              S_OK);
    const auto items = Items();
    Click(FormWindow(), {200, 150});
    // Each item gets input that would make it act if it were enabled: text for the box, End for
    // the bar, a space for the button.
    const std::pair<size_t, std::function<void()>> steps[] = {
        {0, [] { TypeText("xy\b"); }}, {1, [] { PressKeys({VK_END}); }}, {2, [] { PressKeys({VK_SPACE}); }}};
    for (const auto& [index, operate] : steps)
    {
        PressKeys({VK_TAB});
        // Looks from the item's parent window down, so the focus need not be in the disabled
        // item's own window.
        EXPECT_TRUE(WindowRef(GetParent(WindowOf(items[index]))).ContainsFocus()) << index;
        operate();
    }
    EXPECT_EQ(host.Take(), Log{});
    EXPECT_EQ(GetText(items[0].Get(), L"Text"), L"");
    EXPECT_EQ(GetNumber(items[1].Get(), L"Value"), 0);
}

// The bar's own loop holds the mouse, so the button is released from a timer.
TEST_F(ViewerTest, AScrollBarThatItsHandlerDisablesStopsWhileItsArrowIsHeld)
{
    ASSERT_EQ(Load({.items = {{L"Bar", ClassIdOf(L"QvControlPack.QvHorzScrollBar"), {10, 50, 110, 70}}},
                    .script = {L"Sub Bar_Change()", L"Host.Note Bar.Value",
                               L"If Bar.Value = 2 Then Bar.Enabled = False", L"End Sub"}}),
              S_OK);
    const auto bar = Items()[0];
    // At x = 96 of 100 the press hits the right arrow, which repeats while held. The step releases
    // the button once the bar has given up the capture, or at a value of 10, so that a bar that
    // does not stop fails the test instead of hanging it.
    PressAndPlay(WindowOf(bar), {96, 10},
                 {[&] { return (!GetCapture() || GetNumber(bar.Get(), L"Value") >= 10) && (Release(), true); }});
    EXPECT_EQ(host.Take(), (Log{"1", "2"}));
    EXPECT_EQ(GetNumber(bar.Get(), L"Value"), 2);
}

// The script follows the list through Change. A press that the script cuts off, from a handler of whatever
// comes while the button is down, leaves the list where the script knows it.
TEST_F(ViewerTest, AListBoxThatTheScriptDisablesWhileItIsPressedKeepsTheSelectionTheScriptKnows)
{
    ASSERT_EQ(
        Load({.items = {{L"List", ClassIdOf(L"QvControlPack.QvListBox"), {10, 10, 110, 100}},
                        {L"Pinger", CLSID_Fixture, {150, 10, 190, 30}}},
              .script = {L"Dim known", L"Sub Form_Load()", L"List.AddItem \"one\"", L"List.AddItem \"two\"",
                         L"List.AddItem \"three\"", L"List.SelectedItem = \"three\"", L"known = \"three\"", L"End Sub",
                         L"Sub List_Change()", L"known = List.SelectedItem", L"End Sub", L"Sub Pinger_Ping(n, text)",
                         L"List.Enabled = False", L"Host.Note known & \" \" & List.SelectedItem", L"End Sub"}}),
        S_OK);
    const auto items = Items();
    // The item's window wraps the real list box, and the row height and the mouse capture belong
    // to that inner window.
    const WindowRef list = GetWindow(WindowOf(items[0]), GW_CHILD);
    // Measured, so that the clicks hit the middle of a row whatever the font: a height of 16 gives
    // y = 8 in the first row and 24 in the second.
    const auto row = static_cast<LONG>(list.Send(LB_GETITEMHEIGHT));
    MoveMouse(list, {20, row / 2});
    Press();
    MoveMouse(list, {20, row + row / 2});
    EXPECT_EQ(GetCapture(), list);
    // Arrives while the button is down and the list has the capture. The handler disables the list
    // and notes both values, which must agree on three rather than on a row the mouse passed over.
    Call(items[1].Get(), L"RaisePing", {0, L""});
    Release();
    // Whatever the release left in the queue is handled before the selection is checked again.
    PumpMessages();
    EXPECT_EQ(host.Take(), Log{"three three"});
    EXPECT_EQ(GetText(items[0].Get(), L"SelectedItem"), L"three");
}

} // namespace
} // namespace qv::test
