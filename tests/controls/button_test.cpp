/*
 * Drives the push button, check box and radio button with mouse and key input and checks what a
 * host and a user would notice. Each test places a control of a given pixel size, acts on its
 * window, then compares the event log, single pixels or the bounds of the drawn ink. Taking a log
 * also empties it, so each Take covers only the input since the one before.
 */
#include "tests/controls/placed.h"

namespace qv::test
{
namespace
{

TEST(Button, CountsEveryClickAndTheSpaceKeyUnlessDisabled)
{
    Placed<IQvButton> button(CLSID_CQvButton, {80, 30});
    // The double click gives two events and the space key the third, so a quick second press is
    // not lost.
    DoubleClick(button.Window(), {10, 10});
    PressKeys({VK_SPACE});
    EXPECT_EQ(button.events.Take(), (Log{"Click", "Click", "Click"}));

    button->put_Enabled(VARIANT_FALSE);
    Click(button.Window(), {10, 10});
    EXPECT_EQ(button.events.Take(), Log{});
}

TEST(Button, RaisesEventsWhileFrozenAndOnlyUpToTheFirstSinkThatFails)
{
    Placed<IQvButton> button(CLSID_CQvButton, {80, 30});
    EventSpy second(button.control.Get());
    Query<IOleControl>(button.control)->FreezeEvents(TRUE);
    // This spy was connected before the second one. Its failure ends the round, which is why the
    // second log stays empty.
    button.events.react = [](auto&) { return E_FAIL; };
    Click(button.Window(), {10, 10});
    EXPECT_EQ(button.events.Take(), Log{"Click"});
    EXPECT_EQ(second.Take(), Log{});
}

TEST(Button, AlignsItsTextAndShowsAnAmpersand)
{
    const Placed<IQvButton> button(CLSID_CQvButton, {100, 30});
    button.WriteRedOnBlue(L"HH");
    const RECT centred = button.Ink();
    // Left plus right is twice the middle, so ink from 40 to 60 gives the 100 of a centred text.
    EXPECT_NEAR(centred.left + centred.right, 100, 3);
    button->put_TextAlign(qvcpTextAlignLeft);
    EXPECT_NEAR(button.Ink().left, 7, 1);
    button->put_TextAlign(qvcpTextAlignRight);
    EXPECT_NEAR(button.Ink().right, 92, 2);

    button.Put(L"Text", L"H&H");
    // Read as a mnemonic prefix, the ampersand would vanish and leave the width of "HH".
    EXPECT_GT(Width(button.Ink()), Width(centred) + 3);
}

TEST(Button, SinksWhilePressedAndFramesItsFaceWhileFocused)
{
    const Placed<IQvButton> button(CLSID_CQvButton, {80, 30});
    button.WriteRedOnBlue(L"");
    const COLORREF raised = button.Pixel(0, 10);
    EXPECT_EQ(button.Ink(), RECT{});

    MoveMouse(button.Window(), {10, 10});
    Press();
    EXPECT_NE(button.Pixel(0, 10), raised);
    // Without a text, the ink is the focus frame. It lies 4 pixels inside the 80 by 30 face and
    // moves 1 right and 1 down while pressed.
    EXPECT_EQ(button.Ink(), (RECT{5, 5, 77, 27}));
    Release();
    EXPECT_EQ(button.Pixel(0, 10), raised);
    EXPECT_EQ(button.Ink(), (RECT{4, 4, 76, 26}));
    // Neighbouring pixels differ because the frame is dotted.
    EXPECT_NE(button.Pixel(10, 4), button.Pixel(11, 4));
}

TEST(Button, ShowsItsFaceEvenWithoutRoomForTextOrFocus)
{
    // A frame 4 pixels in from both edges would need more than these 7 rows.
    const Placed<IQvButton> button(CLSID_CQvButton, {40, 7});
    SetFocus(button.Window());
    button.WriteRedOnBlue(L"Text");
    EXPECT_EQ(button.Pixel(20, 3), Blue);
    EXPECT_EQ(button.Ink(), RECT{});
}

std::vector<COLORREF> GlyphRow(const Placed<IDispatch>& option)
{
    std::vector<COLORREF> row;
    for (int x = 0; x < GetSystemMetrics(SM_CXMENUCHECK); ++x)
        row.push_back(option.Pixel(x, 15));
    return row;
}

TEST(CheckBox, TogglesBeforeItRaisesClickUnlessASinkRefuses)
{
    Placed<IDispatch> box(CLSID_CQvCheckBox, {80, 30});
    const auto clear = GlyphRow(box);
    std::vector<LONG> values;
    // The handler reads Value during the event, so it sees 1, then 0. The refused third click
    // still raises Click but leaves the value at 0.
    box.events.react = [&](auto&) {
        values.push_back(box.Number(L"Value"));
        return S_OK;
    };
    Click(box.Window(), {50, 10});
    EXPECT_NE(GlyphRow(box), clear);
    Click(box.Window(), {50, 10});
    EXPECT_EQ(GlyphRow(box), clear);

    PropertySpy sink(box.control.Get());
    sink.react = Refuse;
    Click(box.Window(), {50, 10});
    EXPECT_EQ(values, (std::vector<LONG>{1, 0, 0}));
}

TEST(RadioButton, LeavesItsValueToTheHandler)
{
    Placed<IDispatch> radio(CLSID_CQvRadioButton, {80, 30});
    const auto clear = GlyphRow(radio);
    Click(radio.Window(), {50, 10});
    EXPECT_EQ(radio.events.Take(), Log{"Click"});
    EXPECT_EQ(GlyphRow(radio), clear);
    radio.Put(L"Value", 1);
    EXPECT_NE(GlyphRow(radio), clear);
}

TEST(CheckBox, FramesItsTextBesideTheGlyphAndCutsOneThatIsTooWide)
{
    const LONG glyph = GetSystemMetrics(SM_CXMENUCHECK);
    const Placed<IQvCheckBox> box(CLSID_CQvCheckBox, {100, 30});
    SetFocus(box.Window());
    box.WriteRedOnBlue(L"");
    EXPECT_EQ(box.Ink(), RECT{});

    box.Put(L"Text", L"Hi");
    const RECT left = box.Ink();
    EXPECT_EQ(left.left, glyph + 2);
    box->put_TextAlign(qvcpTextAlignRight);
    // The ink includes the focus frame, so text and frame must move together until they touch the
    // right edge at 100.
    EXPECT_EQ(box.Ink(), Moved(left, 100 - left.right, 0));
    box.Put(L"Text", L"Far more than there is room for");
    EXPECT_EQ(box.Ink(), (RECT{glyph + 2, left.top, 100, left.bottom}));
}

} // namespace
} // namespace qv::test
