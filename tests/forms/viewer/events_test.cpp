/*
 * Tests how events from a form, its items and exposed objects reach the handlers in the form's
 * script. A test loads a form with a script whose handlers write notes to the Host object, raises
 * events by mouse, keyboard or a direct call, and compares the notes taken from the host in order.
 * One test calls the sink itself to check its argument rules, and another checks the search that
 * looks for a handler in the script text. Loading a form replaces the one before and connects its
 * events anew.
 */
#include "forms/viewer/handler_lookup.h"
#include "tests/forms/viewer/viewer_test.h"

#include <algorithm>

namespace qv::test
{
namespace
{

using Events = ViewerTest;

// The event that RaisePing raises, as the sink is told of it.
constexpr DISPID PingEvent = 3;

TEST(HandlerLookup, IsASubstringTestWithoutWhiteSpaceOrCase)
{
    const std::pair<std::wstring_view, bool> cases[] = {
        {L"Sub Ok_Click()", true},
        {L"PRIVATE SUB \t OK_CLICK ( )", true},
        {L"s\u00A0u\r\nb\u2003Ok_\v\fClick", true},
        {L"' sub Ok_ClickTwice", true},
        {L"End Sub\r\nOk_Click", true},
        {L"Sub Sub Ok_Click", true},
        {L"Function Ok_Click()", false},
        {L"Sub\u0085Ok_Click", false},
        {L"Sub O\u212A_Click", false},
        {L"ub Ok_Click", false},
        {L"Sub Ok_Clic ", false},
        {L"", false},
    };
    for (const auto& [script, found] : cases)
        EXPECT_EQ(AxFormViewer::MentionsHandler(script, L"Ok_Click"), found) << std::wstring(script);
    EXPECT_FALSE(AxFormViewer::MentionsHandler(L"Sub \u00E4_Click", L"\u00C4_Click"));
}

TEST_F(Events, AClickOnOneItemChangesAnother)
{
    ASSERT_EQ(Load(TwoItems({L"Sub Alpha_Click()", L"  Beta.BackColor = vbBlue", L"  Beta.RaisePing 7, \"nested\"",
                             L"End Sub", Noting(L"Beta_Ping(number, text)", L"number & \" \" & text"),
                             Noting(L"Form_Click", L"\"form\"")})),
              S_OK);
    Click(FormWindow(), {20, 20});
    EXPECT_EQ(PixelAt(FormWindow(), {112, 12}), 0xFF0000U);
    // Beta's event is raised and handled while Alpha's click handler is still running. The click
    // does not count as one on the form, so there is no note from Form_Click.
    EXPECT_EQ(host.Take(), Log{"7 nested"});
}

TEST_F(Events, OnlySubsAreCalledAndTheirErrorsGoUnreported)
{
    ASSERT_EQ(Load(TwoItems({L"Function Form_Load : Host.Note \"function\" : End Function",
                             Noting(L"Alpha_Ping(tooFew)", L"1"), Noting(L"Beta_Ping(number, text)", L"6 / number")})),
              S_OK);
    const auto items = Items();
    // The event passes two arguments and this handler takes one, so the call fails without a
    // report.
    Call(items[0].Get(), L"RaisePing", {1, L""});
    // Divides by zero. The error is dropped, and the next ping still gets through with 6 / 2 = 3.
    Call(items[1].Get(), L"RaisePing", {0, L""});
    Call(items[1].Get(), L"RaisePing", {2, L""});
    EXPECT_EQ(host.Take(), Log{"3"});
}

TEST_F(Events, ExposedObjectsAreHeardUnderEachNameFromTheNextLoadOn)
{
    const auto before = CreateObject<IDispatch>(CLSID_Fixture);
    const auto after = CreateObject<IDispatch>(CLSID_Fixture);
    const auto pingBoth = [&] {
        Call(before.Get(), L"RaisePing", {0, L"before"});
        Call(after.Get(), L"RaisePing", {0, L"after"});
        return host.Take();
    };
    const FormDescription form{
        .script = {Noting(L"A_Ping(n, text)", L"\"A \" & text"), Noting(L"B_Ping(n, text)", L"\"B \" & text")}};

    // One object under two names, so a single ping runs two handlers.
    viewer->Expose(Bstr(L"B").Get(), before.Get());
    viewer->Expose(Bstr(L"A").Get(), before.Get());
    ASSERT_EQ(Load(form), S_OK);
    // Not connected until the next load, so the first round hears nothing from it and the old
    // object still answers to A.
    viewer->Expose(Bstr(L"A").Get(), after.Get());
    EXPECT_EQ(pingBoth(), (Log{"A before", "B before"}));
    ASSERT_EQ(Load(form), S_OK);
    EXPECT_EQ(pingBoth(), (Log{"B before", "A after"}));
}

TEST_F(Events, TheSinkRefusesMalformedCallsAndIsHarmlessOnceUnloaded)
{
    // The comment in the first line satisfies the search for a Sub, which a Function alone would
    // not. That gets the event connected to a Function, whose result can then be checked.
    ASSERT_EQ(Load(TwoItems({L"' Sub Alpha_Ping", L"Function Alpha_Ping(number, text)", L"Host.Note text",
                             L"Alpha_Ping = number + 1", L"End Function"})),
              S_OK);
    // Held by the test beyond the second load, when the form it belonged to is gone.
    const ComPtr<IDispatch> sink = ViewersConnection(Items()[0].Get()).sink;
    EXPECT_FALSE(Query<IDispatch>(sink));

    // DISPPARAMS holds arguments last first, so 41 is the number and the string is the text.
    Variant lastFirst[] = {L"text", 41};
    DISPID name = 0;
    DISPPARAMS plain{lastFirst, nullptr, 2, 0};
    DISPPARAMS named{lastFirst, &name, 2, 1};
    Variant result;
    const auto invoke = [&](DISPID event, REFIID iid, WORD flags, DISPPARAMS* arguments) {
        return sink->Invoke(event, iid, 0, flags, arguments, result.Put(), nullptr, nullptr);
    };
    // These calls also show the order of the checks: the first has a wrong interface id, no flags
    // and no arguments, and the id is what gets reported. The second has a wrong flag combination
    // and no arguments, and the flags come first.
    EXPECT_EQ(invoke(PingEvent, IID_IDispatch, 0, nullptr), DISP_E_UNKNOWNINTERFACE);
    EXPECT_EQ(invoke(PingEvent, IID_NULL, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr), E_UNEXPECTED);
    EXPECT_EQ(invoke(PingEvent, IID_NULL, DISPATCH_METHOD, nullptr), E_POINTER);
    EXPECT_EQ(invoke(PingEvent, IID_NULL, DISPATCH_METHOD, &named), E_UNEXPECTED);
    EXPECT_EQ(invoke(99, IID_NULL, DISPATCH_METHOD, &plain), E_UNEXPECTED);
    EXPECT_EQ(host.Take(), Log{});

    EXPECT_EQ(invoke(PingEvent, IID_NULL, DISPATCH_METHOD, &plain), S_OK);
    // The function returned 41 + 1, so the result travels back through the sink.
    EXPECT_EQ(result.As(VT_I4).lVal, 42);
    EXPECT_EQ(host.Take(), Log{"text"});

    ASSERT_EQ(Load(TwoItems({Noting(L"Alpha_Ping(number, text)", L"text")})), S_OK);
    // The new form has a handler of the same name, but the old sink succeeds without running it.
    EXPECT_EQ(invoke(PingEvent, IID_NULL, DISPATCH_METHOD, &plain), S_OK);
    EXPECT_EQ(host.Take(), Log{});
}

TEST_F(Events, ScriptsHaveTheConstants)
{
    ASSERT_EQ(Load({.script = {L"For Each value In Array(qvKeyLButton, qvKeyHelp, qvKeyNumlock, qvKeyZ, qvKey0, _",
                               L"qvKeyNumpad9, qvKeyDivide, qvKeyF16, qvAltMask, qvMiddleButton)", L"Host.Note value",
                               L"Next"}}),
              S_OK);
    EXPECT_EQ(host.Take(), (Log{"1", "47", "144", "90", "48", "105", "111", "127", "4", "4"}));

    const HMODULE library = GetModuleHandleA("QvForms.dll");
    const HRSRC resource = FindResourceA(library, MAKEINTRESOURCEA(210), "SCRIPT");
    // The resource text has no terminator to rely on, so its length comes from the size in bytes.
    const std::wstring_view text(static_cast<const wchar_t*>(LoadResource(library, resource)),
                                 SizeofResource(library, resource) / sizeof(wchar_t));
    EXPECT_TRUE(text.starts_with(L"'") && text.ends_with(L"\r\n"));
    EXPECT_EQ(std::ranges::count(text, L'\r'), std::ranges::count(text, L'\n'));
    // Adding or removing a constant in the resource changes this count.
    EXPECT_EQ(std::ranges::count(text, L'='), 105);
}

class FormEvents : public ViewerTest
{
protected:
    void SetUp() override
    {
        // Continues a script string that the callers open with Down or Up, so the text starts with
        // a space and the quote that closes it.
        const std::wstring mouse = LR"( " & button & " " & shift & " " & x & " " & y)";
        ASSERT_EQ(Load(TwoItems({Noting(L"Form_GotFocus", L"\"GotFocus\""), Noting(L"Form_LostFocus", L"\"LostFocus\""),
                                 Noting(L"Form_Click", L"\"Click\""), Noting(L"Form_DblClick", L"\"DblClick\""),
                                 Noting(L"Form_MouseDown(button, shift, x, y)", L"\"Down" + mouse),
                                 Noting(L"Form_MouseUp(button, shift, x, y)", L"\"Up" + mouse),
                                 Noting(L"Form_KeyDown(key, shift)", L"\"KeyDown \" & key & \" \" & shift"),
                                 Noting(L"Form_KeyUp(key, shift)", L"\"KeyUp \" & key & \" \" & shift"),
                                 Noting(L"Form_KeyPress(character)", L"\"KeyPress \" & Chr(character)")})),
                  S_OK);
    }
};

TEST_F(FormEvents, ComeInOrderForADoubleClick)
{
    DoubleClick(FormWindow(), {50, 100});
    Click(FormWindow(), {20, 20});
    // The second press arrives as DblClick in place of another Down, while its release still gives
    // Up and Click. The last click lands on an item, which takes the focus from the form.
    EXPECT_EQ(host.Take(), (Log{"GotFocus", "Down 1 0 50 100", "Up 1 0 50 100", "Click", "DblClick", "Up 1 0 50 100",
                                "Click", "LostFocus"}));
}

TEST_F(FormEvents, HaveNoClickWhenTheButtonIsReleasedElsewhere)
{
    Drag(FormWindow(), {50, 100}, {20, 20});
    Drag(FormWindow(), {50, 100}, {-5, 100});
    // The first release is over an item and the second left of the form. Both are still reported,
    // in the form's coordinates, because the form has captured the mouse.
    EXPECT_EQ(host.Take(), (Log{"GotFocus", "Down 1 0 50 100", "Up 1 0 20 20", "Down 1 0 50 100", "Up 1 0 -5 100"}));
}

TEST_F(FormEvents, KeepTheCaptureUntilTheLastButtonIsUp)
{
    const HeldKey shift(VK_SHIFT);
    const HeldKey control(VK_CONTROL);
    MoveMouse(FormWindow(), {50, 100});
    Press(Button::Middle);
    Press(Button::Right);
    Release(Button::Right);
    // The buttons are 1, 2 and 4 for left, right and middle, and 3 is Shift and Ctrl together.
    // Releasing the right button gives a click although the middle one is still down.
    EXPECT_EQ(host.Take(), (Log{"GotFocus", "Down 4 3 50 100", "Down 2 3 50 100", "Up 2 3 50 100", "Click"}));
    EXPECT_EQ(GetCapture(), FormWindow());

    Press(Button::Left);
    EventSpy events(Form().Get());
    MoveMouse(FormWindow(), {51, 101});
    // Middle and left together: 4 + 1 = 5.
    EXPECT_EQ(events.Take(), Log{"MouseMove(5, 3, 51, 101)"});
    Release(Button::Left);
    Release(Button::Middle);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FormEvents, ComeInOrderForKeysAndOnceForEachRepeat)
{
    SetFocus(FormWindow());
    TypeText("A");
    // Typing a capital presses Shift first, which is an event of its own, and the key's release
    // comes before that of Shift.
    EXPECT_EQ(host.Take(), (Log{"GotFocus", "KeyDown 16 1", "KeyDown 65 1", "KeyPress A", "KeyUp 65 1", "KeyUp 16 0"}));

    // The low word of the last argument is the repeat count, so one message with 3 gives three
    // events and a character message with 0 gives none.
    FormWindow().Send(WM_KEYDOWN, VK_F1, 3);
    FormWindow().Send(WM_CHAR, 'x', 0);
    EXPECT_EQ(host.Take(), Log(3, "KeyDown 112 0"));
}

} // namespace
} // namespace qv::test
