#include "tests/support/gauges.h"
#include "tests/support/spies.h"
#include "tests/support/user_steps.h"
#include "tests/system/host.h"

#include "qv_control_pack.h"
#include "qv_prop_page_all.h"

namespace qv::test
{
namespace
{

void Design(const Host& host, const std::string& form)
{
    IFormEditor2& editor = *host.editor;
    VARIANT_BOOL valid = VARIANT_FALSE;
    RequireOk(editor.LoadFromFile(host.FileWith(form).Get()));
    RequireOk(editor.ValidateScript(&valid));
    host.CopyAll();
    for (const auto command : {&IFormEditor2::Paste, &IFormEditor2::Delete, &IFormEditor2::Undo, &IFormEditor2::Redo})
    {
        RequireOk((editor.*command)());
        PumpMessages();
    }
    {
        const Script user{ChooseEntry("&Events"), ChooseEntry("Click")};
        Click(host.EditedForm(), {20, 20}, Button::Right);
    }
    Drag(host.EditedForm(), {20, 20}, {60, 60});
    EXPECT_EQ(editor.LoadFromFile(host.FileWith(form.substr(0, form.size() - 1)).Get()), E_UNEXPECTED);
    // The window closes on a form with undo levels, in the middle of an operation.
    RequireOk(editor.SetTabOrder());
    PumpMessages();
}

void View(const Host& host, const std::string& form)
{
    IFormViewer2& viewer = *host.viewer;
    RequireOk(viewer.Expose(Bstr(L"Editor").Get(), host.editor.Get()));
    EXPECT_EQ(viewer.LoadFromFile(host.FileWith(form.substr(0, form.size() - 1)).Get()), E_UNEXPECTED);
    RequireOk(viewer.Unload());
    RequireOk(viewer.LoadFromFile(host.FileWith(form).Get()));
    Click(host.RunningForm(), {20, 20});

    const auto items = ElementsOf(Get(&viewer, L"Items").pdispVal);
    EXPECT_EQ(GetText(items.at(3).Get(), L"Text"), L"Clicked");
    // On a site of our own: the system's property frame loses a GDI object each time it opens.
    for (const auto& item : items)
    {
        const PageSpy page(CLSID_PropPageAll, host.top.Window(), {item.Get()});
        PumpMessages();
    }
}

// Plays a few rounds for the system and the libraries to fill their caches, then `rounds` more, which
// must give back every window, menu, GDI object and entry of the window manager's table, and all of the heap
// but less than `bytes` a round.
void ExpectRoundsToGiveBackAll(const std::function<void(int rounds)>& play, int rounds, std::int64_t bytes)
{
    play(2);
    PumpMessages();
    const int windows = WindowCount();
    const int menus = MenuCount();
    const int gdiObjects = GdiObjectCount();
    const int entries = WindowManagerEntriesInUse();
    const std::int64_t heap = HeapInUse();

    play(rounds);
    PumpMessages();
    EXPECT_EQ(WindowCount(), windows);
    EXPECT_EQ(MenuCount(), menus);
    EXPECT_EQ(GdiObjectCount(), gdiObjects);
    EXPECT_EQ(WindowManagerEntriesInUse(), entries);
    EXPECT_LT(HeapInUse() - heap, bytes * rounds);
}

TEST(Leaks, RoundsOfDesigningAndRunningLeaveNothingBehind)
{
    const std::string form = FormBytes(FullForm());
    // A round creates well over a hundred items, so the smallest block lost with each comes to more than this.
    constexpr std::int64_t allowance = 2048;
    ExpectRoundsToGiveBackAll(
        [&](int rounds) {
            for (; rounds > 0; --rounds)
            {
                const Host host;
                View(host, form);
                Design(host, form);
            }
        },
        3, allowance);
    for (const wchar_t* const library : {L"QvForms.dll", L"QvControlPack.dll", L"QvPropPageAll.dll"})
        EXPECT_TRUE(CanUnload(library)) << library;
}

// A host may place and close a control for each document that it opens, all day long.
TEST(Leaks, EachControlThatIsPlacedAndClosedGivesBackAllItTook)
{
    const TopWindow top;
    const std::pair<const char*, CLSID> controls[] = {
        {"FormEditor", CLSID_FormEditor},
        {"FormViewer", CLSID_FormViewer},
        {"SimpleScriptEditor", CLSID_SimpleScriptEditor},
    };
    // Even the smallest block lost with each would come to more than this.
    constexpr std::int64_t allowance = 2;
    for (const auto& [name, classId] : controls)
    {
        SCOPED_TRACE(name);
        ExpectRoundsToGiveBackAll(
            [&](int rounds) {
                for (; rounds > 0; --rounds)
                {
                    const Container control(top.Window(), classId, {0, 0, 400, 300});
                    PumpMessages();
                }
            },
            200, allowance);
    }
}

// A designer makes all its controls anew at every Undo, Redo and Load, all day long.
TEST(Leaks, ControlsThatHaveKeysOfTheirOwnGiveBackAllTheyTookAThousandTimes)
{
    const TopWindow top;
    // Even the smallest block lost with each round would come to more than this.
    constexpr std::int64_t allowance = 2;
    ExpectRoundsToGiveBackAll(
        [&](int rounds) {
            for (; rounds > 0; --rounds)
            {
                for (const CLSID& classId : {CLSID_CQvTextBox, CLSID_CQvComboBox, CLSID_SimpleScriptEditor})
                {
                    const Container control(top.Window(), classId, {0, 0, 200, 100});
                    ASSERT_TRUE(GetWindow(control.ControlWindow(), GW_CHILD));
                }
                PumpMessages();
            }
        },
        1000, allowance);
}

// Each about box shows two of the library's bitmaps.
TEST(Leaks, AboutBoxesGiveBackTheirPictures)
{
    const TopWindow top;
    for (const CLSID& classId : {CLSID_FormEditor, CLSID_FormViewer, CLSID_SimpleScriptEditor})
    {
        const auto control = CreateObject<IDispatch>(classId);
        ExpectRoundsToGiveBackAll(
            [&](int rounds) {
                for (; rounds > 0; --rounds)
                {
                    const Script user{OnceInDialog([] { PressKeys({VK_ESCAPE}); })};
                    Call(control.Get(), L"About");
                }
            },
            10, 2);
    }
}

// A host may free the libraries that it no longer uses after each document.
TEST(Leaks, LibrariesGiveBackTheirTablesOfKeysWhenTheyUnload)
{
    const TopWindow top;
    const auto play = [&](int rounds) {
        for (; rounds > 0; --rounds)
        {
            for (const CLSID& classId : {CLSID_CQvTextBox, CLSID_SimpleScriptEditor})
            {
                const Container control(top.Window(), classId, {0, 0, 200, 100});
            }
            PumpMessages();
            CoFreeUnusedLibrariesEx(0, 0);
            for (const char* const library : {"QvControlPack.dll", "QvForms.dll"})
                ASSERT_EQ(GetModuleHandleA(library), nullptr) << library;
        }
    };
    play(2);
    const int entries = WindowManagerEntriesInUse();
    play(20);
    EXPECT_EQ(WindowManagerEntriesInUse(), entries);
}

} // namespace
} // namespace qv::test
