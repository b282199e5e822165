/*
 * Exercises the window that hosts an ActiveX control, from its creation through loading, sizing,
 * activation and painting to its destruction. One test uses CQvAxWindow directly, because it needs
 * the states before a window and before a control exist; the others take a Container, which comes
 * with both. The effects are observed from outside, through the control's properties, window
 * sizes, pixels, the focus and whether the fixture's DLL can be unloaded.
 */
#include "platform/window/subclass.h"
#include "tests/support/automation.h"
#include "tests/support/bytes.h"
#include "tests/support/container.h"
#include "tests/support/spies.h"
#include "tests/support/system.h"

#include "qv_fixture.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

class AxWindow : public testing::Test
{
protected:
    const RECT place{10, 10, 110, 70};
    const TopWindow top;
};

TEST_F(AxWindow, AnswersQueriesByItsState)
{
    CQvAxWindow host;
    ComPtr<IUnknown> object;
    EXPECT_EQ(host.QueryHost(IID_IUnknown, object.PutVoid()), E_FAIL);

    ASSERT_TRUE(host.Create({.parent = top.Window()}));
    EXPECT_TRUE(host.Window().ExStyle() & WS_EX_CONTROLPARENT);
    EXPECT_EQ(host.QueryHost(IID_IOleClientSite, object.PutVoid()), S_OK);
    // A null result pointer is reported even though there is no control yet; with a good pointer
    // the missing control gives E_FAIL. Once a control exists, an interface it lacks gives
    // E_NOINTERFACE.
    EXPECT_EQ(host.QueryControl(IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(host.QueryControl(IID_IUnknown, object.PutVoid()), E_FAIL);

    EXPECT_THROW(host.CreateControl(CLSID_Fixture, StreamOf("bad").Get(), {}, ItemMode::Run), std::exception);
    // The DLL can be unloaded only when no object of it is alive, so the control that failed to
    // load has been released.
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));

    host.CreateControl(CLSID_Fixture, nullptr, {}, ItemMode::Run);
    EXPECT_EQ(host.ControlClassId(), CLSID_Fixture);
    EXPECT_EQ(host.QueryControl(IID_IStream, object.PutVoid()), E_NOINTERFACE);

    host.Destroy();
    // Destroy alone has let go of the control, as host itself is still in scope.
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
}

TEST_F(AxWindow, GivesAmbientPropertiesBeforeLoading)
{
    const Container fresh(top.Window(), CLSID_Fixture, place, ItemMode::Design);
    const auto control = fresh.Control<IFixture>();
    EXPECT_EQ(GetNumber(control.Get(), L"BackColor"), static_cast<LONG>(Container::Colors.back));
    EXPECT_EQ(Call(control.Get(), L"Ambient", {DISPID_AMBIENT_USERMODE}).lVal, 0);

    control->put_BackColor(0x112233);
    const Container loaded(top.Window(), CLSID_Fixture, place, ItemMode::Run,
                           StreamOf(SavedBytes(control.Get())).Get());
    // The saved color wins over the ambient one. If the control got its ambient properties only
    // after loading, they would overwrite what was loaded.
    EXPECT_EQ(GetNumber(loaded.Control<IFixture>().Get(), L"BackColor"), 0x112233);
}

TEST_F(AxWindow, SizesAndActivatesEvenAnInvisibleControl)
{
    const Container container(top.Window(), CLSID_InvisibleFixture, place, ItemMode::Design);
    EXPECT_EQ(container.ControlWindow().ClientRect(), (RECT{0, 0, 100, 60}));

    container.HostWindow().Resize({192, 96});
    SIZEL extent{};
    container.Control<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent);
    // Extents are in hundredths of a millimeter: at 96 dpi, 192 by 96 pixels are 2 by 1 inches,
    // which is 5080 by 2540.
    EXPECT_EQ(extent, (SIZEL{5080, 2540}));
    EXPECT_EQ(container.ControlWindow().ClientRect(), (RECT{0, 0, 192, 96}));
}

TEST_F(AxWindow, FillsWhatTheControlLeavesWithTheAmbientColor)
{
    const Container container(top.Window(), CLSID_Fixture, place);
    container.ControlWindow().Resize({20, 20});
    // With the high bit set, an OLE_COLOR holds the index of a system color. The pixel at (50, 50)
    // lies outside the control, now 20 by 20, and so belongs to the host.
    container.Ambient()->put_BackColor(0x80000000 | COLOR_HIGHLIGHT);
    EXPECT_EQ(PixelAt(container.HostWindow(), {50, 50}), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(AxWindow, KeepsClicksAndFocusFromALabel)
{
    const Container label(top.Window(), CLSID_LabelFixture, place);
    EventSpy events(label.Control<IUnknown>().Get());
    label.Deactivate();

    // The control has no window at this point, so the click lands on the host. It brings the
    // control's window back but leaves the focus where it was.
    Click(label.HostWindow(), {5, 5});
    EXPECT_TRUE(label.ControlWindow());
    EXPECT_EQ(GetFocus(), top.Window());

    Click(label.ControlWindow(), {6, 6});
    EXPECT_EQ(GetFocus(), top.Window());
    EXPECT_EQ(events.Take(), Log{});
}

TEST_F(AxWindow, ReflectsNotificationsUnlessToldNotTo)
{
    const Container container(top.Window(), CLSID_Fixture, place);
    // The host sends WM_COMMAND back to the control as OCM_COMMAND and returns the control's
    // answer, so 41 comes back as 42. Without reflection the control is not asked and the answer
    // is 0.
    ChildWindow listener(nullptr, [](const Message& message) {
        return message.id == OCM_COMMAND ? Reply(message.wParam + 1) : Unhandled;
    });
    ASSERT_TRUE(listener.Attach(container.ControlWindow()));
    EXPECT_EQ(container.HostWindow().Send(WM_COMMAND, 41), 42);

    container.Ambient()->put_MessageReflect(VARIANT_FALSE);
    EXPECT_EQ(container.HostWindow().Send(WM_COMMAND, 41), 0);
}

TEST_F(AxWindow, HostsControlsThatAreNotOurs)
{
    const Container browser(top.Window(), ClassIdOf(L"Shell.Explorer.2"), place);
    EXPECT_TRUE(IsWindowVisible(browser.ControlWindow()));
    browser.HostWindow().Resize({300, 200});
    EXPECT_EQ(SizeOf(browser.ControlWindow().ScreenRect()), (SIZE{300, 200}));

    for (const auto progId : {L"MSScriptControl.ScriptControl", L"DHTMLEdit.DHTMLEdit"})
        EXPECT_NO_THROW(Container(top.Window(), ClassIdOf(progId), place).Control<IDispatch>()) << progId;
}

} // namespace
} // namespace qv::test
