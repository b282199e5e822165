#include "tests/support/gauges.h"
#include "tests/support/spies.h"
#include "tests/support/user_steps.h"
#include "tests/system/host.h"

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

TEST(Leaks, RoundsOfDesigningAndRunningLeaveNothingBehind)
{
    const std::string form = FormBytes(FullForm());
    const auto play = [&](int rounds) {
        for (; rounds > 0; --rounds)
        {
            const Host host;
            View(host, form);
            Design(host, form);
        }
        PumpMessages();
    };

    // The system fills its caches first.
    play(2);
    const int windows = WindowCount();
    const int menus = MenuCount();
    const int gdiObjects = GdiObjectCount();
    const std::int64_t heap = HeapInUse();

    constexpr int rounds = 3;
    play(rounds);
    EXPECT_EQ(WindowCount(), windows);
    EXPECT_EQ(MenuCount(), menus);
    EXPECT_EQ(GdiObjectCount(), gdiObjects);
    // A round creates well over a hundred items, so the smallest block lost with each is more than this.
    EXPECT_LT((HeapInUse() - heap) / rounds, 2048);
    for (const wchar_t* const library : {L"QvForms.dll", L"QvControlPack.dll", L"QvPropPageAll.dll"})
        EXPECT_TRUE(CanUnload(library)) << library;
}

} // namespace
} // namespace qv::test
