/*
 * Plays mouse and keyboard scripts against the property page's pop-ups and checks which writes
 * reach the sample object. The steps run one after another while the page is alive, so a Do step
 * sees the state of that moment. Tests that need just an ordinary page use InFrame; those that
 * move, quit, deactivate or re-target it put a PageSpy into `top` and call Play. The three fixture
 * names are aliases of one class and only group the tests.
 */
#include "tests/proppage/page_fixture.h"
#include "tests/support/system.h"

namespace qv::test
{
namespace
{

using ValueEditor = PageFixture;
using ValuePicker = PageFixture;
using AnyPopup = PageFixture;

// One for each of the three pop-ups.
constexpr DISPID PopupProperties[] = {TextId, EnabledId, BackColorId};

TEST_F(ValueEditor, CoversTheValueAndWritesTextWhenTheUserTurnsAway)
{
    // 1440 becomes 144056: END puts the caret behind the text, 5 is appended, Return and Escape
    // neither close the editor nor change its text, and 6 follows. The write comes with the click
    // on another row, which also selects that row. SampleObject converts nothing, so the log shows
    // a BSTR although the property held a number.
    InFrame({Select(WidthId), Do([&] {
                 Click(List(), {2, RowRect(WidthId).top});
             }),
             Until(PopupWindow), Do([&] {
                 EXPECT_EQ(PopupWindow().ScreenRect(), ValueCell(WidthId));
                 PressKeys({VK_END});
                 TypeText("5");
                 PressKeys({VK_RETURN});
                 PressKeys({VK_ESCAPE});
                 TypeText("6");
             }),
             Until([] { return PopupChild("Edit").Text() == L"144056"; }),
             Do([&] { Click(List(), CenterOf(RowRect(TagId))); }), ExpectWrites({"BSTR 144056"}), Do([&] {
                 EXPECT_TRUE(ValueReads(WidthId, "144056"));
                 EXPECT_EQ(List().Send(LB_GETITEMDATA, List().Send(LB_GETCURSEL)), TagId);
             })});
}

TEST_F(ValueEditor, WritesBeforeTheClickThatClosedItOpensItAgain)
{
    // The x lands in front of 42. An open pop-up alone would not prove a reopening, since the old
    // one may still be up; the value's change to a BSTR shows that the write has happened.
    // Clicking away then writes the same text a second time.
    InFrame({Open(TagId), Do([] { TypeText("x"); }), Do([&] {
                 Click(List(), {2, RowRect(TagId).top});
             }),
             Until([&] { return sample->values[TagId].vt == VT_BSTR && PopupWindow(); }),
             Do([] { EXPECT_EQ(PopupChild("Edit").Text(), L"x42"); }), ClickAway(),
             ExpectWrites({"BSTR x42", "BSTR x42"})});
}

TEST_F(ValuePicker, WritesTheChosenEntryInThePropertysType)
{
    sample->values.erase(EnabledId);
    const auto expectEntries = [](const Log& names, size_t selected) {
        // The step runs after expectEntries has returned, so it captures copies. A `selected` of
        // -1 becomes the largest size_t, matches no row and so expects no highlight.
        return Do([=] {
            const WindowRef list = PopupChild("ListBox");
            ASSERT_EQ(list.Send(LB_GETCOUNT), std::ssize(names));
            for (size_t row = 0; row < names.size(); ++row)
                EXPECT_TRUE(Reads(list, ItemRect(list, row), names[row], row == selected ? HighlightBlue : WindowWhite))
                    << names[row];
        });
    };
    // AlignId has an empty predefined list, and the entries shown are the enumeration's numbers
    // and names. Fast is stored as the string 30 but must arrive as I2, the type of the property's
    // current value.
    InFrame({Open(AlignId), expectEntries({"0 - alignLeft", "5 - alignRight", "2 - alignCenter"}, 1), ClickEntry(2),
             ExpectWrites({"I4 2"}), //
             Open(SpeedId), expectEntries({"Slow", "Steady", "Fast"}, 1), ClickEntry(2), ExpectWrites({"I2 30"}),
             Open(EnabledId), expectEntries({"True", "False"}, -1), ClickEntry(1), ExpectWrites({"BOOL 0"}),
             Do([&] { EXPECT_TRUE(ValueReads(EnabledId, "False")); })});
}

TEST_F(ValuePicker, StaysOpenOnTheSelectedEntryAndThenTakesKeys)
{
    // The property is true, so row 0 is selected already and clicking it chooses nothing new. Down
    // moves to False, which is written without a further click.
    InFrame({Open(EnabledId), ClickEntry(0), Do([] {
                 EXPECT_TRUE(PopupWindow());
                 PressKeys({VK_DOWN});
             }),
             ExpectWrites({"BOOL 0"})});
}

TEST_F(ValuePicker, HangsFromTheValueWithAtMostEightRowsAndStaysOnTheScreen)
{
    for (int value = 0; value < 20; ++value)
        sample->predefined[AlignId].emplace_back(std::to_wstring(value), value);
    const auto expectRows = [&](DISPID id, int rows, bool movedUp) {
        return Do([=, this] {
            const RECT cell = ValueCell(id);
            // A list row takes one pixel less than a page row, and the whole list two more: with
            // page rows of 15 pixels, three entries give 3 * 14 + 2 = 44.
            const LONG height = rows * (Height(RowRect(id)) - 1) + 2;
            const LONG y = movedUp ? GetSystemMetrics(SM_CYSCREEN) - height : cell.bottom;
            EXPECT_EQ(PopupWindow().ScreenRect(), (RECT{cell.left - 1, y, cell.right, y + height}));
        });
    };
    // With the page in `top`, the script can move it to 60 pixels above the screen's bottom, where
    // eight rows do not fit below the value.
    const PageSpy site(CLSID_PropPageAll, top.Window(), {sample->Self().Get()});
    Play({Open(SpeedId), expectRows(SpeedId, 3, false), ClickAway(), UntilClosed(), Do([&] {
              top.Window().MoveTo({0, GetSystemMetrics(SM_CYSCREEN) - 60});
          }),
          Open(AlignId), expectRows(AlignId, 8, true), ClickAway(), UntilClosed()});
}

TEST_F(AnyPopup, LeftUntouchedWritesBackExactlyWhatWasRead)
{
    const std::wstring foreign = L"\u65E5\u672C";
    sample->values[TextId] = foreign;
    sample->values[RatioId].dblVal = 1.0 / 3;
    // The log cannot show the foreign characters or more than 15 digits of one third, hence the
    // exact comparisons at the end. AlignId changes from 5 to 2 behind the open list, and the
    // untouched list must then write 2.
    InFrame({Open(TextId), ClickAway(), ExpectWrites({"BSTR ??"}),               //
             Open(RatioId), ClickAway(), ExpectWrites({"R8 0.333333333333333"}), //
             Open(TagId), ClickAway(), ExpectWrites({"I4 42"}),                  //
             Open(BackColorId), ClickAway(), ExpectWrites({"I4 255"}),           //
             Open(AlignId), Do([&] {
                 sample->values[AlignId] = 2;
                 sample->notifier.Changed(AlignId);
             }),
             ClickAway(), ExpectWrites({"I4 2"})});
    EXPECT_EQ(TextOf(sample->values[TextId].bstrVal), foreign);
    EXPECT_EQ(sample->values[RatioId].dblVal, 1.0 / 3);
}

TEST_F(AnyPopup, LeftUntouchedWritesNothingWhenNothingCouldBeRead)
{
    sample->values.clear();
    for (const DISPID id : PopupProperties)
        InFrame({Open(id), ClickAway(), ExpectWrites({})});
}

TEST_F(AnyPopup, EndsWithoutAWriteWhenItsWindowIsDestroyed)
{
    // The I4 42 from TagId shows that the page still works, and a write by the destroyed pop-up
    // would stand before it in the log.
    for (const DISPID id : PopupProperties)
        InFrame(
            {Open(id), Do([] { DestroyWindow(PopupWindow()); }), Open(TagId), ClickAway(), ExpectWrites({"I4 42"})});
}

TEST_F(AnyPopup, EndsWithoutAWriteOnQuitAndPassesItOn)
{
    const PageSpy site(CLSID_PropPageAll, top.Window(), {sample->Self().Get()});
    for (const DISPID id : PopupProperties)
    {
        Play({Select(id)});
        const Script script{[] { return PopupWindow() && (PostQuitMessage(7), true); }};
        // Only the selected row has a button, hence the Select before. A sent click returns after
        // the page has handled it; meanwhile the script posts the quit once a pop-up is up.
        List().Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(RowRect(id).right - 2, RowRect(id).top));
        MSG message{};
        // PeekMessage returns nonzero for WM_QUIT too, so the loop has to test for it. Removing it
        // here keeps it out of the next round's Play.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
            DispatchMessageA(&message);
        EXPECT_EQ(message.message, UINT{WM_QUIT});
        EXPECT_EQ(message.wParam, 7U);
        EXPECT_FALSE(PopupWindow());
    }
    EXPECT_EQ(sample->TakeWrites(), Log{});
}

TEST_F(AnyPopup, EndsWithoutAWriteWhenThePageIsDeactivatedAndReleased)
{
    for (const DISPID id : PopupProperties)
    {
        // Optional, so that a step can destroy the site while the pop-up is open. A reference left
        // behind by the pop-up would keep the DLL from unloading.
        std::optional<PageSpy> site(std::in_place, CLSID_PropPageAll, top.Window(), std::vector{sample->Self().Get()});
        Play({Open(id), Do([&] { site.reset(); }), ExpectWrites({})});
        EXPECT_TRUE(CanUnload(L"QvPropPageAll.dll"));
    }
}

TEST_F(AnyPopup, WritesToNeitherObjectWhenThePageIsGivenAnother)
{
    const auto other = MakeObject<SampleObject>();
    IUnknown* objects[] = {other->Self().Get()};
    const PageSpy site(CLSID_PropPageAll, top.Window(), {sample->Self().Get()});
    Play({Open(EnabledId), Do([&] { site.Page()->SetObjects(1, objects); }), ClickEntry(1), ExpectWrites({})});
    EXPECT_EQ(other->TakeWrites(), Log{});
}

} // namespace
} // namespace qv::test
