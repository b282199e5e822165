/*
 * Exercises a complete control, the fixture, through the interfaces that containers use. The first
 * tests put it in real windows and check drawing, focus, input and release during an event. Others
 * draw it without a window, connect advise and property sinks, or activate it quickly. Sinks
 * append to a log that Take empties, so each expectation covers just what happened since the last
 * one. The persistence tests compare saved bytes, which is how two controls are shown to hold the
 * same state.
 */
#include "platform/control/persistence.h"
#include "platform/control/property_frame.h"
#include "platform/window/canvas.h"
#include "tests/support/automation.h"
#include "tests/support/bytes.h"
#include "tests/support/container.h"
#include "tests/support/property_bag.h"
#include "tests/support/spies.h"
#include "tests/support/system.h"

#include "qv_fixture.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

// A control placed here is 100 by 60 pixels: 120 - 20 wide and 90 - 30 high.
constexpr RECT Place{20, 30, 120, 90};
constexpr FORMATETC MetafileFormat{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};

// Checks drawing, mouse and keyboard in one go, for whichever container holds the control. The
// window must have the size of Place.
void ExpectLivingControl(IUnknown* control, WindowRef window)
{
    ASSERT_TRUE(control && window);
    EXPECT_EQ(window.ClientRect(), (RECT{0, 0, 100, 60}));
    EventSpy events(control);

    RequireInterface<IFixture>(control)->put_BackColor(0x123456);
    // The last pixel inside a client area of 100 by 60, so the colour has to reach the far corner.
    EXPECT_EQ(PixelAt(window, {99, 59}), 0x123456U);

    Click(window, {10, 10});
    // The key goes to whatever has the focus, so it arrives only if the click has moved the focus
    // to the control. The code of "k" is 107.
    TypeText("k");
    EXPECT_EQ(events.Take(), (Log{"Click", "KeyPress(107)"}));
}

TEST(Control, DrawsAndTakesInputInOurContainer)
{
    const TopWindow top;
    const Container container(top.Window(), CLSID_Fixture, Place);
    ExpectLivingControl(container.Control<IUnknown>().Get(), container.ControlWindow());

    // Deactivating takes the window away but keeps the control, which must work just as well in
    // the new window that Activate gives it.
    container.Deactivate();
    EXPECT_FALSE(container.ControlWindow());
    container.Activate();
    ExpectLivingControl(container.Control<IUnknown>().Get(), container.ControlWindow());
}

TEST(Control, DrawsAndTakesInputInTheSystemsContainer)
{
    const TopWindow top;
    const SystemContainer container(top.Window(), CLSID_Fixture, Place);
    ExpectLivingControl(container.Control().Get(), container.ControlWindow());
}

TEST(Control, TakesTheFocusWhenUIActivatedInUserModeOnly)
{
    for (const ItemMode mode : {ItemMode::Run, ItemMode::Design})
    {
        const TopWindow top;
        const Container container(top.Window(), CLSID_Fixture, Place, mode);
        // The focus has to start outside the control, or the check after the verb would prove
        // nothing.
        ASSERT_EQ(GetFocus(), top.Window());
        const RECT rect = container.HostWindow().ClientRect();
        const auto site = RequireInterface<IOleClientSite>(container.Ambient());
        EXPECT_EQ(container.Control<IOleObject>()->DoVerb(OLEIVERB_UIACTIVATE, nullptr, site.Get(), 0,
                                                          container.HostWindow(), &rect),
                  S_OK);
        EXPECT_EQ(GetFocus(), mode == ItemMode::Run ? container.ControlWindow() : top.Window());
    }
}

TEST(Control, MayBeReleasedInsideItsOwnMessageHandler)
{
    const TopWindow top;
    std::optional<Container> container(std::in_place, top.Window(), CLSID_Fixture, Place);
    EventSpy events(container->Control<IUnknown>().Get());
    // Destroys the container, and with it the control's window, while the control is still raising
    // Click. The spy disconnects first so that it holds nothing of the control.
    events.react = [&](auto&) {
        events.Disconnect();
        container.reset();
        return S_OK;
    };
    // In the coordinates of the top window. Less the corner of Place, the click lands at (10, 10)
    // in the control.
    Click(top.Window(), {30, 40});
    EXPECT_FALSE(container);
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
}

TEST(Control, DrawsWithoutAWindowOnADeviceAndInAMetafile)
{
    const auto control = CreateObject<IFixture>(CLSID_Fixture);
    control->put_BackColor(0x00FF00);
    const ClientCanvas screen(nullptr);
    const OffScreenCanvas canvas(screen, {100, 100, 200, 200});
    canvas.Fill({100, 100, 200, 200}, 0xFFFFFF);

    const RECT bounds{110, 110, 150, 150};
    ASSERT_EQ(OleDraw(control.Get(), DVASPECT_CONTENT, canvas, &bounds), S_OK);
    EXPECT_EQ(GetPixel(canvas, 110, 110), 0x00FF00U);
    // The right and bottom edges of a rectangle lie outside it, so (150, 150) keeps the white fill
    // while (110, 110) is painted.
    EXPECT_EQ(GetPixel(canvas, 150, 150), 0xFFFFFFU);

    FORMATETC format = MetafileFormat;
    STGMEDIUM medium{};
    ASSERT_EQ(Query<IDataObject>(control)->GetData(&format, &medium), S_OK);
    // The medium holds a global handle to a METAFILEPICT, which must be locked to reach the
    // metafile in it. The caller owns the medium and releases it after playing and unlocking.
    PlayMetaFile(canvas, static_cast<METAFILEPICT*>(GlobalLock(medium.hMetaFilePict))->hMF);
    GlobalUnlock(medium.hMetaFilePict);
    ReleaseStgMedium(&medium);
    // Lies outside the rectangle that OleDraw painted, so the green can only come from the
    // metafile.
    EXPECT_EQ(GetPixel(canvas, 80, 80), 0x00FF00U);
}

TEST(Control, ItsMetafileLeavesTheSavedStatesOfWhoeverPlaysIt)
{
    FORMATETC format = MetafileFormat;
    STGMEDIUM medium{};
    ASSERT_EQ(CreateObject<IDataObject>(CLSID_Fixture)->GetData(&format, &medium), S_OK);

    const ClientCanvas screen(nullptr);
    const OffScreenCanvas canvas(screen, Place);
    // The text colour is set after this state is saved. A metafile that restored more states than
    // it had saved would bring back the old colour and use up this level, and the two checks at
    // the end would notice.
    const int level = SaveDC(canvas);
    SetTextColor(canvas, 0x123456);
    PlayMetaFile(canvas, static_cast<METAFILEPICT*>(GlobalLock(medium.hMetaFilePict))->hMF);
    GlobalUnlock(medium.hMetaFilePict);
    ReleaseStgMedium(&medium);
    EXPECT_EQ(GetTextColor(canvas), 0x123456U);
    EXPECT_TRUE(RestoreDC(canvas, level));
}

class AdviseSink : public Implements<IAdviseSink>
{
public:
    Log Take() { return std::exchange(m_log, {}); }

    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM* data) override
    {
        // Tells a notification that carries a metafile from one that comes without data, as
        // ADVF_NODATA asks for.
        m_log.emplace_back(data->tymed == TYMED_MFPICT ? "picture" : "no data");
    }
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { m_log.emplace_back("view"); }
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override { m_log.emplace_back("close"); }

private:
    Log m_log;
};

TEST(Control, TellsItsViewDataAndCloseSinksWhileTheyAreConnected)
{
    const auto control = CreateObject<IFixture>(CLSID_Fixture);
    const auto view = Query<IViewObject>(control);
    const auto data = Query<IDataObject>(control);
    const auto object = Query<IOleObject>(control);
    const auto sink = MakeObject<AdviseSink>();

    FORMATETC format = MetafileFormat;
    DWORD dataCookie = 0;
    DWORD closeCookie = 0;
    // ADVF_PRIMEFIRST calls the sink right away, before anything has changed. That entry is taken
    // out of the log here.
    ASSERT_EQ(view->SetAdvise(DVASPECT_CONTENT, ADVF_PRIMEFIRST, sink.Get()), S_OK);
    EXPECT_EQ(sink->Take(), Log{"view"});
    ASSERT_EQ(data->DAdvise(&format, 0, sink.Get(), &dataCookie), S_OK);
    ASSERT_EQ(object->Advise(sink.Get(), &closeCookie), S_OK);
    control->put_Number(1);
    object->Close(OLECLOSE_NOSAVE);
    EXPECT_EQ(sink->Take(), (Log{"view", "picture", "close"}));

    // Setting a view sink replaces the earlier one. ADVF_ONLYONCE then ends the connection after
    // one call, so the two changes below give a single "view".
    view->SetAdvise(DVASPECT_CONTENT, ADVF_ONLYONCE, sink.Get());
    EXPECT_EQ(data->DUnadvise(dataCookie), S_OK);
    EXPECT_EQ(object->Unadvise(closeCookie), S_OK);
    control->put_Number(2);
    control->put_Number(3);
    object->Close(OLECLOSE_NOSAVE);
    EXPECT_EQ(sink->Take(), Log{"view"});
}

TEST(Control, DoesNotCallTheAggregateThatIsReleasingIt)
{
    // Stands in for an outer object and counts every call it gets. The counts it returns are no
    // real reference counts, and it lives on the stack, declared before the inner pointer so that
    // it outlives it.
    struct Aggregate final : IUnknown
    {
        STDMETHODIMP QueryInterface(REFIID, void** object) override
        {
            ++calls;
            return NullOut(object, E_NOINTERFACE);
        }
        STDMETHODIMP_(ULONG) AddRef() override { return ++calls; }
        STDMETHODIMP_(ULONG) Release() override { return ++calls; }

        ULONG calls = 0;
    } aggregate;

    ComPtr<IUnknown> inner;
    ASSERT_EQ(CoCreateInstance(CLSID_Fixture, &aggregate, CLSCTX_INPROC_SERVER, IID_IUnknown, inner.PutVoid()), S_OK);
    inner = nullptr;
    // Covers creation as well as release: an aggregated object must not hold a counted reference
    // to its outer object, which would form a cycle.
    EXPECT_EQ(aggregate.calls, 0U);
}

TEST(Control, AsksAndTellsPropertySinksUnlessEventsAreFrozen)
{
    const auto control = CreateObject<IFixture>(CLSID_Fixture);
    PropertySpy spy(control.Get());
    EXPECT_EQ(control->put_Number(1), S_OK);
    EXPECT_EQ(spy.Take(), (Log{"request 2", "changed 2"}));

    // S_FALSE in answer to the request forbids the change. The setter passes it on, and no
    // "changed" follows.
    spy.react = [](auto&) { return S_FALSE; };
    EXPECT_EQ(control->put_Number(2), S_FALSE);
    EXPECT_EQ(spy.Take(), Log{"request 2"});

    // The refusing reaction is still in place. That the setter succeeds shows that the sink is not
    // even asked while events are frozen.
    Query<IOleControl>(control)->FreezeEvents(TRUE);
    EXPECT_EQ(control->put_Number(3), S_OK);
    EXPECT_EQ(spy.Take(), Log{});
}

TEST(Control, TellsViewSinksOnlyWithoutAWindowAndDataSinksAlways)
{
    const auto control = CreateObject<IFixture>(CLSID_Fixture);
    const auto sink = MakeObject<AdviseSink>();
    FORMATETC format = MetafileFormat;
    DWORD cookie = 0;
    ASSERT_EQ(Query<IDataObject>(control)->DAdvise(&format, ADVF_NODATA, sink.Get(), &cookie), S_OK);
    // Overwriting the cookie of the data connection does no harm, as neither connection is ended
    // by cookie here.
    ASSERT_EQ(Query<IOleObject>(control)->Advise(sink.Get(), &cookie), S_OK);
    Query<IViewObject>(control)->SetAdvise(DVASPECT_CONTENT, 0, sink.Get());
    control->put_Number(1);
    EXPECT_EQ(sink->Take(), (Log{"view", "no data"}));

    const TopWindow top;
    Container container(top.Window(), control.Get(), Place);
    // A view object has room for one sink. Connecting again after the control has been placed
    // makes sure that the absent "view" below is not due to the container having replaced it.
    Query<IViewObject>(control)->SetAdvise(DVASPECT_CONTENT, 0, sink.Get());
    control->put_Number(2);
    container.Close();
    EXPECT_EQ(sink->Take(), (Log{"no data", "close"}));
}

TEST(Control, QuickActivationSetsTheSiteAndReportsTheStatus)
{
    const TopWindow top;
    // Serves just to supply a client site with ambient properties. The control under test is never
    // placed in it.
    const Container other(top.Window(), CLSID_Fixture, Place);
    const auto control = CreateObject<IFixture>(CLSID_Fixture);
    const auto site = Query<IOleClientSite>(other.Ambient());

    // Apart from its size and the site, the structure stays zero, so no sinks are handed over.
    QACONTAINER container{};
    container.cbSize = sizeof container;
    container.pClientSite = site.Get();
    QACONTROL answer{};
    answer.cbSize = sizeof answer;
    ASSERT_EQ(Query<IQuickActivate>(control)->QuickActivate(&container, &answer), S_OK);
    // The same number that registration writes under the class's MiscStatus\1 key.
    EXPECT_EQ(answer.dwMiscStatus, 131473U);
    // The control was given no colour, so this one must have come from the ambient properties of
    // the site.
    EXPECT_EQ(GetNumber(control.Get(), L"BackColor"), static_cast<LONG>(Container::Colors.back));
}

// Holds two controls: the original gets known values, and the copy keeps its defaults until a test
// loads something into it. Comparing the copy's saved bytes with the expected ones then covers all
// properties at once.
class Persistence : public testing::Test
{
protected:
    Persistence()
    {
        SIZEL extent{0x100, 0x200};
        Query<IOleObject>(original)->SetExtent(DVASPECT_CONTENT, &extent);
        original->put_BackColor(0x8000000F);
        Put(original.Get(), L"Text", L"Hi");
        original->put_Number(-2);
    }

    HRESULT Load(std::string_view bytes) { return Query<IPersistStreamInit>(copy)->Load(StreamOf(bytes).Get()); }

    // Numbers are stored lowest byte first: the extent 0x100 is 00010000 and the colour 0x8000000F
    // is 0F000080. It stops just before the length of the text, so that a test can put a false
    // length there.
    const std::string front = Hex("10070000 00010000 00020000 1300 0F000080 0800");
    // The length 6 counts bytes: two characters of two bytes each for "Hi", and two for the
    // terminating zero. The last four bytes are -2.
    const std::string expected = front + Hex("06000000 4800 6900 0000  0300 FEFFFFFF");
    const ComPtr<IFixture> original = CreateObject<IFixture>(CLSID_Fixture);
    const ComPtr<IFixture> copy = CreateObject<IFixture>(CLSID_Fixture);
};

TEST_F(Persistence, StreamHoldsVersionExtentAndProperties)
{
    EXPECT_EQ(SavedBytes(original.Get()), expected);
    // Saving for the comparison has not marked the original as clean, whereas loading leaves the
    // copy clean.
    EXPECT_EQ(Query<IPersistStreamInit>(original)->IsDirty(), S_OK);
    ASSERT_EQ(Load(expected), S_OK);
    EXPECT_EQ(SavedBytes(copy.Get()), expected);
    EXPECT_EQ(Query<IPersistStreamInit>(copy)->IsDirty(), S_FALSE);
}

TEST_F(Persistence, RefusesShortStreamsNewerVersionsAndHugeSizes)
{
    // Tries each way to cut the stream short, from an empty one to one that lacks just its last
    // byte.
    for (size_t size = 0; size < expected.size(); ++size)
        EXPECT_EQ(Load(expected.substr(0, size)), E_FAIL) << size;
    // Raises the first byte from 10 to 11 and leaves the rest as it was.
    EXPECT_EQ(Load(Hex("11") + expected.substr(1)), E_FAIL);
    // Claims a text of 0xFFFFFFFE bytes where two follow. The length must be refused rather than
    // used for an allocation.
    EXPECT_EQ(Load(front + Hex("FEFFFFFF 4800")), E_FAIL);
}

TEST_F(Persistence, LoadsFromAStreamThatCanOnlyReadAndSeek)
{
    ASSERT_EQ(Query<IPersistStreamInit>(copy)->Load(MakeObject<BareStream>(expected).Get()), S_OK);
    EXPECT_EQ(SavedBytes(copy.Get()), expected);
}

TEST_F(Persistence, StorageHoldsTheSameBytesAsContents)
{
    ComPtr<IStorage> storage;
    // Without a name the system picks a temporary file, which the last flag deletes on release.
    ASSERT_EQ(StgCreateDocfile(nullptr, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0,
                               storage.Put()),
              S_OK);
    ASSERT_EQ(Query<IPersistStorage>(original)->Save(storage.Get(), TRUE), S_OK);
    ASSERT_EQ(Query<IPersistStorage>(copy)->Load(storage.Get()), S_OK);
    EXPECT_EQ(SavedBytes(copy.Get()), expected);

    ComPtr<IStream> contents;
    // Opening a stream that is still open in the same storage would fail, so this also shows that
    // neither control has kept it.
    ASSERT_EQ(storage->OpenStream(L"Contents", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, contents.Put()), S_OK);
    EXPECT_EQ(BytesOf(contents.Get()), expected);
}

TEST_F(Persistence, PropertyBagHoldsThemByName)
{
    const auto bag = MakeObject<PropertyBag>();
    ASSERT_EQ(Query<IPersistPropertyBag>(original)->Save(bag.Get(), TRUE, TRUE), S_OK);
    // Expects this order too, with the two halves of the extent before the properties.
    EXPECT_EQ(bag->Names(), (std::vector<std::wstring>{L"_cx", L"_cy", L"BackColor", L"Text", L"Number"}));
    ASSERT_EQ(Query<IPersistPropertyBag>(copy)->Load(bag.Get(), nullptr), S_OK);
    EXPECT_EQ(SavedBytes(copy.Get()), expected);
    EXPECT_EQ(PropertyPagesOf(copy.Get()), std::vector{StockColorPage});
}

} // namespace
} // namespace qv::test
