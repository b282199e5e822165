/*
 * Checks the COM plumbing of a server DLL from the outside, using the fixture control. The tests
 * watch what keeps the DLL loaded, how a control behaves inside an aggregate, and how connection
 * points enumerate and fire. Many of them end by asking whether the DLL can unload, which makes a
 * leaked reference visible. For that to work, each test has to drop its own pointers before it
 * asks.
 */
#include "tests/support/automation.h"
#include "tests/support/container.h"
#include "tests/support/spies.h"
#include "tests/support/system.h"

#include "qv_fixture.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

TEST(Server, CanUnloadOnlyWithoutObjectsFactoriesAndLocks)
{
    auto control = CreateObject(CLSID_Fixture);
    EXPECT_FALSE(CanUnload(L"QvFixture.dll"));

    ComPtr<IClassFactory> factory;
    const auto getFactory = [&] {
        return CoGetClassObject(CLSID_Fixture, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.PutVoid());
    };
    ASSERT_EQ(getFactory(), S_OK);
    // The lock is counted by the server and not by this factory. With the control and the factory
    // released below, it alone keeps the DLL loaded.
    factory->LockServer(TRUE);
    control = nullptr;
    factory = nullptr;
    EXPECT_FALSE(CanUnload(L"QvFixture.dll"));

    // The first factory is gone, so a new one has to take the lock back.
    ASSERT_EQ(getFactory(), S_OK);
    factory->LockServer(FALSE);
    factory = nullptr;
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
}

TEST(Server, TakesItsWindowClassAlongWhenItUnloads)
{
    // The second round needs the class to be registered afresh by a newly loaded DLL.
    for (int round = 0; round < 2; ++round)
    {
        HMODULE library = nullptr;
        WNDCLASSA description{};
        {
            // The container and its window must be gone before the unload is requested, hence the
            // inner scope.
            const TopWindow top;
            const Container container(top.Window(), CLSID_Fixture, {0, 0, 50, 50});
            library = GetModuleHandleA("QvFixture.dll");
            ASSERT_TRUE(GetClassInfoA(library, "QvWindow", &description));
        }
        // A delay of 0 asks for the unload at once instead of after the usual waiting time.
        CoFreeUnusedLibrariesEx(0, 0);
        ASSERT_EQ(GetModuleHandleA("QvFixture.dll"), nullptr);
        // Here the handle is just the old value, used to look for a class left behind under it.
        EXPECT_FALSE(GetClassInfoA(library, "QvWindow", &description));
    }
}

class Aggregate : public Implements<IPersist>
{
public:
    HRESULT FinalConstruct()
    {
        // An aggregated object must be asked for IUnknown, as that is the one interface that does
        // not delegate to the outer object.
        return CoCreateInstance(CLSID_Fixture, Self().Get(), CLSCTX_INPROC_SERVER, IID_IUnknown, inner.PutVoid());
    }
    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }

    ComPtr<IUnknown> inner;
};

TEST(ComObject, TakesTheIdentityOfItsAggregate)
{
    auto outer = MakeObject<Aggregate>();
    // The pointer comes from the inner object, but counts its references on the outer one. It
    // therefore keeps both alive after outer is cleared below.
    auto fixture = Query<IFixture>(outer->inner);
    EXPECT_EQ(Query<IUnknown>(fixture), outer->Self());

    ComPtr<IFixture> refused;
    EXPECT_EQ(
        CoCreateInstance(CLSID_Fixture, outer->Self().Get(), CLSCTX_INPROC_SERVER, IID_IFixture, refused.PutVoid()),
        CLASS_E_NOAGGREGATION);

    outer = nullptr;
    EXPECT_FALSE(CanUnload(L"QvFixture.dll"));
    fixture = nullptr;
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
}

TEST(ConnectionPoints, EnumerateTheirPointsAndConnections)
{
    const auto control = CreateObject<IConnectionPointContainer>(CLSID_Fixture);
    const EventSpy first(control.Get());
    const EventSpy second(control.Get());

    ComPtr<IEnumConnectionPoints> points;
    ComPtr<IEnumConnectionPoints> clone;
    ComPtr<IConnectionPoint> point;
    IID iid{};
    ASSERT_EQ(control->EnumConnectionPoints(points.Put()), S_OK);
    ASSERT_EQ(points->Skip(1), S_OK);
    ASSERT_EQ(points->Clone(clone.Put()), S_OK);
    // The original stands at 1 and cannot skip two more, yet the clone still delivers one. So
    // there are two points in all, and the clone keeps its own position.
    EXPECT_EQ(points->Skip(2), S_FALSE);
    ASSERT_EQ(clone->Next(1, point.Put(), nullptr), S_OK);
    point->GetConnectionInterface(&iid);
    EXPECT_EQ(iid, DIID__IFixtureEvents);

    ComPtr<IEnumConnections> connections;
    CONNECTDATA data[3];
    ULONG count = 0;
    ASSERT_EQ(point->EnumConnections(connections.Put()), S_OK);
    // Asking for three when two are connected gives S_FALSE together with a count of 2. The two
    // entries own references, which are released below.
    EXPECT_EQ(connections->Next(3, data, &count), S_FALSE);
    ASSERT_EQ(count, 2U);
    EXPECT_NE(data[0].dwCookie, data[1].dwCookie);
    data[0].pUnk->Release();
    data[1].pUnk->Release();

    DWORD cookie = 0;
    // The control is no sink for its own events, so it is refused.
    EXPECT_EQ(point->Advise(control.Get(), &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(point->Unadvise(99), CONNECT_E_NOCONNECTION);
}

TEST(Events, SurviveSinksThatConnectAndDisconnectMeanwhile)
{
    const auto control = CreateObject<IFixture>(CLSID_Fixture);
    EventSpy first(control.Get());
    EventSpy dropped(control.Get());
    EventSpy last(control.Get());
    std::optional<EventSpy> added;
    // Runs during the first ping and changes the list of sinks under the source. The dropped sink
    // must then hear nothing, the added one must wait for the second ping, and the failure
    // returned must not keep the last sink from hearing both.
    first.react = [&](auto&) {
        first.Disconnect();
        dropped.Disconnect();
        added.emplace(control.Get());
        return E_FAIL;
    };

    Call(control.Get(), L"RaisePing", {1, L"one"});
    Call(control.Get(), L"RaisePing", {2, L"two"});

    EXPECT_EQ(first.Take(), Log{"Ping(1, one)"});
    EXPECT_EQ(dropped.Take(), Log{});
    EXPECT_EQ(last.Take(), (Log{"Ping(1, one)", "Ping(2, two)"}));
    EXPECT_EQ(added->Take(), Log{"Ping(2, two)"});
}

TEST(Events, SurviveASinkThatReleasesTheSource)
{
    auto control = CreateObject<IFixture>(CLSID_Fixture);
    EventSpy spy(control.Get());
    // Gives up the test's last reference while RaisePing is still running. The object has to keep
    // itself alive until that call returns, so the DLL is still in use inside the handler and free
    // afterwards.
    spy.react = [&](auto&) {
        spy.Disconnect();
        control = nullptr;
        EXPECT_FALSE(CanUnload(L"QvFixture.dll"));
        return S_OK;
    };
    control.Get()->RaisePing(1, nullptr);
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
}

} // namespace
} // namespace qv::test
