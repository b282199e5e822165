/*
 * Runs scripts that call the host in the middle of a load, an event or an unload, while the host
 * answers by unloading, loading, destroying a window or letting go of the viewer. Provoke starts
 * the script, its note "call" makes host.react run React inside it, and the script then has to go
 * on with the form's objects up to "after". Survivor tells which form should be left, so that the
 * latest request wins for each pairing. Further tests cover loads and unloads started by an unload
 * itself, and the moment at which the controls are released.
 */
#include "tests/forms/viewer/viewer_test.h"

namespace qv::test
{
namespace
{

// What runs the script that calls the host.
enum class Cause
{
    TopLevelCode,
    Load,
    ItemClick,
    NestedEvent,
    FormClick,
    FocusLostToUnload,
    UnloadByUnload,
    UnloadByLoad,
    UnloadByClose,
    // The end of the range that the suite runs over, so it stays last. A new cause above it falls
    // to the default branches, with a Form_Unload handler that nothing sets off, unless both
    // switches handle it.
    Count
};

// What the host does then.
enum class Reaction
{
    Unload,
    Load,
    DestroyWindow,
    DestroyParent,
    Release,
    Count
};

class Reentry : public ViewerTest, public testing::WithParamInterface<std::tuple<int, int>>
{
protected:
    FormDescription CallingForm() const
    {
        // Goes on using the form's objects after the call.
        const std::wstring call = L"Host.Note \"call\" : Alpha.Number = 1 : Host.Note \"after\"";
        const auto handler = [&](const std::wstring& name) { return L"Sub " + name + L" : " + call + L" : End Sub"; };
        switch (cause)
        {
        case Cause::TopLevelCode:
            // Form_Load must not follow once the host has unloaded or replaced the form from the
            // top-level code, so its note would show up as an extra entry.
            return TwoItems({call, Noting(L"Form_Load", L"\"stale load\"")});
        case Cause::Load:
            return TwoItems({handler(L"Form_Load")});
        case Cause::ItemClick:
            return TwoItems({handler(L"Alpha_Click")});
        case Cause::NestedEvent:
            // Two handlers deep: the click handler raises Beta's event, whose handler calls the
            // host, and goes on using Beta after that returns.
            return TwoItems({L"Sub Alpha_Click : Beta.RaisePing 0, \"\" : Beta.Number = 1 : End Sub",
                             handler(L"Beta_Ping(n, text)")});
        case Cause::FormClick:
            return TwoItems({handler(L"Form_MouseDown(button, shift, x, y)")});
        case Cause::FocusLostToUnload:
            return TwoItems({handler(L"Form_LostFocus")});
        default:
            return TwoItems({handler(L"Form_Unload")});
        }
    }

    // Through a plain pointer: the test's reference must not be what keeps the viewer alive.
    void Provoke(IFormViewer2* bare)
    {
        // For TopLevelCode and Load the host is called within this line, so they have no case
        // below. The load reports success even if the host undid it meanwhile.
        EXPECT_EQ(bare->LoadFromFile(FileOf(FormBytes(CallingForm())).Get()), S_OK);
        switch (cause)
        {
        case Cause::ItemClick:
        case Cause::NestedEvent:
            return Click(FormWindow(), {20, 20});
        case Cause::FormClick:
            return Click(FormWindow(), {50, 100});
        case Cause::FocusLostToUnload:
            // The form has to have the focus before the unload can take it away and so run
            // Form_LostFocus.
            SetFocus(FormWindow());
            [[fallthrough]];
        case Cause::UnloadByUnload:
            return ExpectOk(bare->Unload());
        case Cause::UnloadByLoad:
            // The load first unloads the calling form, so its Form_Unload runs with this load
            // still pending.
            return ExpectOk(bare->LoadFromFile(FileOf(FormBytes(FormWithItem(L"Requested"))).Get()));
        case Cause::UnloadByClose:
            return container.Deactivate();
        default:
            return;
        }
    }

    void React()
    {
        switch (reaction)
        {
        case Reaction::Unload:
            return ExpectOk(viewer->Unload());
        case Reaction::Load:
            // While the window is closing, a new load is refused.
            EXPECT_EQ(Load(FormWithItem(L"Newer")), cause == Cause::UnloadByClose ? E_FAIL : S_OK);
            return;
        case Reaction::DestroyWindow:
            return container.Deactivate();
        case Reaction::DestroyParent:
            DestroyWindow(top.Window());
            return;
        default:
            // Gives up the test's reference while a call through the bare pointer is still
            // running, so the viewer has to keep itself alive until that call returns.
            container.Close();
            viewer = nullptr;
        }
    }

    static void ExpectOk(HRESULT result) { EXPECT_EQ(result, S_OK); }

    static FormDescription FormWithItem(const std::wstring& name)
    {
        // Contains the point (210, 110) that the test clicks at the end, and neither of the points
        // that Provoke clicks.
        return {.items = {{name, CLSID_Fixture, {200, 100, 240, 120}}},
                .script = {Noting(name + L"_Click", L"\"alive\"")}};
    }

    // The item of the form that should be running in the end; empty for no form.
    std::wstring Survivor() const
    {
        if (reaction == Reaction::Load && cause != Cause::UnloadByClose)
            return L"Newer";
        // An unload from inside a load's own unload does not cancel that load, so the requested
        // form still arrives.
        return reaction == Reaction::Unload && cause == Cause::UnloadByLoad ? L"Requested" : L"";
    }

    // The parameters are plain numbers because testing::Range counts them; here they turn back
    // into the enumerators.
    const Cause cause = static_cast<Cause>(std::get<0>(GetParam()));
    const Reaction reaction = static_cast<Reaction>(std::get<1>(GetParam()));
};

TEST_P(Reentry, EndsWithTheLatestRequest)
{
    host.react = [&](const std::string& note) {
        if (note == "call")
            React();
        return S_OK;
    };
    Provoke(viewer.Get());
    EXPECT_EQ(host.Take(), (Log{"call", "after"}));
    // After Release there is nothing left to ask; reaching "after" was the test.
    if (!viewer)
        return;
    if (Survivor().empty())
    {
        EXPECT_FALSE(Form());
        // How much is left depends on the reaction: the parent may be gone, only the form's
        // window, or just the items. The order matters, since each question needs the window
        // before it.
        EXPECT_TRUE(!top.Window() || !FormWindow() || ItemWindowCount() == 0);
        return;
    }
    ASSERT_EQ(ItemWindowCount(), 1U);
    EXPECT_EQ(NameOf(Items()[0]), Survivor());
    // A click that is noted shows that the surviving form's script is connected, not only that its
    // window exists.
    Click(FormWindow(), {210, 110});
    EXPECT_EQ(host.Take(), Log{"alive"});
}

// Nine causes with five reactions make 45 tests.
INSTANTIATE_TEST_SUITE_P(EveryCauseAndReaction, Reentry,
                         testing::Combine(testing::Range(0, static_cast<int>(Cause::Count)),
                                          testing::Range(0, static_cast<int>(Reaction::Count))));

using Unloading = ViewerTest;

TEST_F(Unloading, GivesWayToALoadByTheScriptsLastWords)
{
    // The variable holds the only reference to the object, so Class_Terminate runs when the unload
    // clears the script, and the load it asks for begins inside that unload.
    ASSERT_EQ(Load(TwoItems({L"Class Farewell", Noting(L"Class_Terminate", L"\"next\""), L"End Class",
                             L"Dim last : Set last = New Farewell"})),
              S_OK);
    host.react = [&](const std::string& note) {
        return note == "next" ? Load(TwoItems({Noting(L"Alpha_Click", L"\"alive\"")})) : S_OK;
    };
    EXPECT_EQ(viewer->Unload(), S_OK);
    Click(FormWindow(), {20, 20});
    EXPECT_EQ(host.Take(), (Log{"next", "alive"}));
}

TEST_F(Unloading, AFormThatAnUnloadHandlerLoadsHasItsOwnUnload)
{
    const auto form = [](const std::wstring& name) {
        return TwoItems(
            {Noting(L"Form_Load", L"\"load " + name + L"\""), Noting(L"Form_Unload", L"\"unload " + name + L"\"")});
    };
    ASSERT_EQ(Load(form(L"first")), S_OK);
    EXPECT_EQ(host.Take(), Log{"load first"});
    host.react = [&](const std::string& note) {
        if (note == "unload first")
            return Load(form(L"second"));
        // Again from inside its own unload, which is the one that counts.
        return note == "load second" || note == "unload second" ? viewer->Unload() : S_OK;
    };
    // One call sets off the whole chain: the first form's handler loads the second, whose
    // Form_Load asks for an unload at once. Each handler is still noted only once.
    EXPECT_EQ(viewer->Unload(), S_OK);
    EXPECT_EQ(host.Take(), (Log{"unload first", "load second", "unload second"}));
    EXPECT_FALSE(Form());
    EXPECT_EQ(ItemWindowCount(), 0U);
}

TEST_F(Unloading, FromAHandlerKeepsTheControlsUntilTheMessageLoop)
{
    ASSERT_EQ(Load(TwoItems({Noting(L"Alpha_Click", L"\"close\"")})), S_OK);
    const ComPtr<IDispatch> sink = ViewersConnection(Items()[0].Get()).sink;
    host.react = [&](const std::string&) { return viewer->Unload(); };

    // As a control raises it that holds no reference to itself meanwhile.
    constexpr DISPID clickEvent = 1;
    DISPPARAMS none{};
    // Calls the viewer's sink directly, so no reference on the stack protects the control while
    // its handler unloads the form.
    EXPECT_EQ(sink->Invoke(clickEvent, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(ItemWindowCount(), 0U);
    // The windows go at once, but the control objects stay until messages are pumped, because the
    // one that raised the event may still be running.
    EXPECT_FALSE(CanUnload(L"QvFixture.dll"));
    PumpMessages();
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
}

} // namespace
} // namespace qv::test
