/*
 * Checks what the viewer makes of a form file: items from each stream version, load and unload
 * handlers, the change from one form to the next, and files that are missing or damaged. A
 * FormDescription is turned into bytes and loaded, and the outcome is read from the host's log,
 * from pixels and from the number of item windows. host.react is called while a script's note is
 * being handled, which lets a test look at the viewer halfway through a load or unload. CanUnload
 * on the fixture's library shows whether any control object is still held.
 */
#include "tests/forms/viewer/viewer_test.h"

namespace qv::test
{
namespace
{

using Loading = ViewerTest;

// Makes the data of an item by letting a live control save itself, so the bytes are in the
// control's own format. Colors have red in the lowest byte: 0x0000FF is red and 0xFF0000 blue.
std::string FixtureData(const wchar_t* text, LONG color)
{
    const auto fixture = CreateObject<IFixture>(CLSID_Fixture);
    Put(fixture.Get(), L"Text", text);
    Put(fixture.Get(), L"BackColor", color);
    return SavedBytes(fixture.Get());
}

TEST_F(Loading, ReadsEveryVersionOfTheStream)
{
    FormDescription form = TwoItems({L"Host.Note Alpha.Text & Beta.Text"});
    form.items[0].data = FixtureData(L"left", 0x0000FF);
    form.items[1].data = FixtureData(L"right", 0xFF0000);
    // The version is part of the description, so the loop variable itself decides what the next
    // Load writes. 3 is the last one accepted; a damaged file below uses 4.
    for (form.version = 0; form.version <= 3; ++form.version)
    {
        SCOPED_TRACE(form.version);
        ASSERT_EQ(Load(form), S_OK);
        EXPECT_EQ(host.Take(), Log{"leftright"});
        EXPECT_EQ(PixelAt(FormWindow(), {110, 10}), 0xFF0000U);
        Bstr tag;
        viewer->GetItemTag(Items()[1].Get(), tag.Put());
        // The tag arrives from version 2 on; with 0 and 1 it stays empty.
        EXPECT_EQ(tag.Text(), form.version < 2 ? L"" : L"two");
    }
}

TEST_F(Loading, StacksItemsHidesInvisibleOnesAndGivesThemTheFormsColors)
{
    ASSERT_EQ(Load({.items = {{L"Below", CLSID_Fixture, {0, 0, 50, 50}, L"", FixtureData(L"", 0x0000FF)},
                              {L"Above", CLSID_Fixture, {20, 20, 70, 70}, L"", FixtureData(L"", 0xFF0000)},
                              {L"Unseen", CLSID_InvisibleFixture, {0, 0, 99, 99}}}}),
              S_OK);
    EXPECT_EQ(PixelAt(FormWindow(), {10, 10}), 0x0000FFU);
    // This point lies in both rectangles and shows the later item. Unseen comes last of all and
    // covers both points, so it would hide the two colors if it were shown.
    EXPECT_EQ(PixelAt(FormWindow(), {30, 30}), 0xFF0000U);

    const auto ambient = [&](DISPID id) { return Call(Items()[2].Get(), L"Ambient", {id}).lVal; };
    EXPECT_EQ(ambient(DISPID_AMBIENT_BACKCOLOR), 0xC0FFC0);
    EXPECT_EQ(ambient(DISPID_AMBIENT_FORECOLOR), 0x000080);
    EXPECT_NE(ambient(DISPID_AMBIENT_USERMODE), 0);
}

// Wide reaches from -100 to LONG_MAX, so its width is LONG_MAX + 100, more than a LONG can hold;
// Tall does the same downwards. Both must still be cut to the form and drawn.
TEST_F(Loading, ShowsItemsWhoseEdgesLieFurtherApartThanANumberHolds)
{
    // Across the top, and down the whole form.
    ASSERT_EQ(Load({.items = {{L"Wide", CLSID_Fixture, {-100, 0, LONG_MAX, 40}, L"", FixtureData(L"", 0xFF0000)},
                              {L"Tall", CLSID_Fixture, {100, -100, 140, LONG_MAX}, L"", FixtureData(L"", 0x0000FF)}}}),
              S_OK);
    EXPECT_EQ(PixelAt(FormWindow(), {10, 10}), 0xFF0000U);
    EXPECT_EQ(PixelAt(FormWindow(), {290, 30}), 0xFF0000U);
    EXPECT_EQ(PixelAt(FormWindow(), {120, 190}), 0x0000FFU);
    // Below Wide and to the left of Tall, so the form's own color shows.
    EXPECT_EQ(PixelAt(FormWindow(), {10, 100}), 0xC0FFC0U);
}

TEST_F(Loading, RaisesLoadWhileHiddenAndUnloadWhileWhole)
{
    host.react = [&](const std::string& note) {
        // While the top-level code and Form_Load run, the viewer does not give out the form yet;
        // in Form_Unload it still does. The items exist in all three.
        EXPECT_EQ(Form() != nullptr, note.starts_with("unload")) << note;
        EXPECT_EQ(ItemWindowCount(), 2U);
        return S_OK;
    };
    ASSERT_EQ(Load(TwoItems({Noting(L"Form_Load", L"\"load \" & Form.Width & \" \" & Form.Height"),
                             Noting(L"Form_Unload", L"\"unload \" & Beta.Number"), L"Host.Note \"top\""})),
              S_OK);
    const auto form = Form();
    EventSpy events(form.Get());
    EXPECT_EQ(GetNumber(form.Get(), L"ForeColor"), 0x000080);

    EXPECT_EQ(viewer->Unload(), S_OK);
    // With no form left the call still succeeds and the form object raises Unload again, but the
    // script is gone, so the host's log has one unload and the spy has two.
    EXPECT_EQ(viewer->Unload(), S_OK);
    EXPECT_EQ(host.Take(), (Log{"top", "load 300 200", "unload 0"}));
    EXPECT_EQ(events.Take(), (Log{"Unload", "Unload"}));
    // The form object outlives the form it stood for and reports a width of 0.
    EXPECT_EQ(GetNumber(form.Get(), L"Width"), 0);
    EXPECT_TRUE(CanUnload(L"QvFixture.dll"));

    container.Deactivate();
    EXPECT_EQ(events.Take(), Log{"Unload"});
    // E_FAIL in spite of the null pointer: the lost window is noticed first.
    EXPECT_EQ(form->get_Width(nullptr), E_FAIL);
    EXPECT_EQ(form->get_BackColor(nullptr), E_FAIL);
}

TEST_F(Loading, LeavesNothingOfOneFormForTheNext)
{
    const FormDescription first = TwoItems({L"Const limit = 1", L"Dim total : total = 5", L"Sub Helper : End Sub",
                                            Noting(L"Form_Load", L"\"load\""), Noting(L"Form_Unload", L"\"unload\"")});
    // Asks for whatever the first form could have left behind. Its constant has the same name with
    // another value, total must be empty, Beta no object, and the call of Helper must fail, which
    // On Error Resume Next turns into a nonzero Err.Number. The handler in a script comment must
    // not count as one.
    const FormDescription second{.items = {{L"Alpha", CLSID_Fixture, {}}},
                                 .script = {L"Const limit = 2", L"' Sub Form_Load", L"On Error Resume Next", L"Helper",
                                            L"Host.Note limit & IsEmpty(total) & IsObject(Beta) & (Err.Number <> 0)"}};
    for (int round = 0; round < 3; ++round)
    {
        ASSERT_EQ(Load(first), S_OK);
        ASSERT_EQ(Load(second), S_OK);
        EXPECT_EQ(host.Take(), (Log{"load", "unload", "2TrueFalseTrue"}));
    }
}

TEST_F(Loading, KeepsTheFormWhenAFileCannotBeOpened)
{
    ASSERT_EQ(Load(TwoItems({Noting(L"Form_Unload", L"\"unload\"")})), S_OK);
    WriteFile(folder / L"text", "no compound file");
    ComPtr<IStorage> storage;
    // A valid compound file with nothing in it, so it opens but has no form to read.
    StgCreateDocfile((folder / L"empty").c_str(), STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_WRITE, 0, storage.Put());
    // Ends the exclusive access, which would otherwise keep the viewer from opening the file at
    // all.
    storage = nullptr;

    for (const auto name : {L"missing", L"text", L"empty"})
        EXPECT_EQ(viewer->LoadFromFile(Bstr(folder / name).Get()), E_FAIL) << name;
    EXPECT_EQ(viewer->LoadFromFile(nullptr), E_FAIL);
    EXPECT_TRUE(Form());
    // Not even Form_Unload ran: the old form is given up only after the new file has proved to
    // hold one.
    EXPECT_EQ(host.Take(), Log{});
}

TEST_F(Loading, LeavesWhatWasBuiltOfADamagedFileHidden)
{
    const FormDescription sound = TwoItems({Noting(L"Form_Load", L"\"load\""), Noting(L"Form_Unload", L"\"unload\"")});
    const std::string bytes = FormBytes(sound);
    const auto changed = [&](const std::function<void(FormDescription&)>& change) {
        FormDescription form = sound;
        change(form);
        return FormBytes(form);
    };
    // Inverting all bits makes the byte differ whatever it was.
    const auto flipped = [&](size_t at) { return std::string(bytes).replace(at, 1, 1, static_cast<char>(~bytes[at])); };

    const struct
    {
        const char* damage;
        std::string bytes;
        // Client width after the failure: 300 once the form's properties were applied, 0 if the
        // load stopped before that.
        LONG width;
        // Items built before the damage was met: 1 when the second item is at fault, 2 when the
        // script is.
        size_t items;
        // True if the script had started by then, so that the Unload below still reaches its
        // Form_Unload.
        bool scriptRuns = false;
    } cases[] = {
        {"magic", flipped(0), 0, 0},
        {"begin tag", flipped(10), 0, 0},
        {"version", changed([](auto& form) { form.version = 4; }), 0, 0},
        {"short attributes", bytes.substr(0, 50), 0, 0},
        {"form's name taken", changed([](auto& form) { form.properties.name = L"Host"; }), 300, 0},
        {"unknown class", changed([](auto& form) { form.items[1].classId = IID_IStream; }), 300, 1},
        {"item's data", changed([](auto& form) { form.items[1].data = "bad"; }), 300, 1},
        {"item's name taken", changed([](auto& form) { form.items[1].name = L"Alpha"; }), 300, 1},
        {"short script", bytes.substr(0, bytes.size() - 30), 300, 2},
        {"syntax error", changed([](auto& form) { form.script.push_back(L"If Then"); }), 300, 2},
        {"end tag", flipped(bytes.size() - 20), 300, 2, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.damage);
        // Each round starts from a sound form, whose load and unload fill the log: a damaged file
        // costs the old form, unlike one that cannot be opened.
        ASSERT_EQ(Load(bytes), S_OK);
        EXPECT_EQ(Load(each.bytes), E_UNEXPECTED);
        EXPECT_EQ(host.Take(), (Log{"load", "unload"}));
        EXPECT_FALSE(Form());
        EXPECT_EQ(Width(FormWindow().ClientRect()), each.width);
        EXPECT_EQ(ItemWindowCount(), each.items);

        EXPECT_EQ(viewer->Unload(), S_OK);
        EXPECT_EQ(host.Take(), each.scriptRuns ? Log{"unload"} : Log{});
        EXPECT_TRUE(CanUnload(L"QvFixture.dll"));
    }
}

TEST_F(Loading, StopsUnloadingAtASinkThatCannotBeDisconnected)
{
    ASSERT_EQ(Load(TwoItems({Noting(L"Beta_Ping(n, text)", L"text")})), S_OK);
    const auto items = Items();
    ComPtr<IConnectionPoint> point;
    RequireInterface<IConnectionPointContainer>(items[0])->FindConnectionPoint(DIID__IFixtureEvents, point.Put());
    // Cuts the viewer's own connection to Alpha behind its back, so its cookie is no longer valid
    // when the viewer disconnects.
    point->Unadvise(ViewersConnection(items[0].Get()).cookie);

    EXPECT_EQ(viewer->Unload(), E_UNEXPECTED);
    EXPECT_EQ(ItemWindowCount(), 0U);
    // The unload stopped at Alpha, so Beta's sink is still connected and its event reaches the
    // script although the windows are gone.
    Call(items[1].Get(), L"RaisePing", {0, L"still routed"});
    EXPECT_EQ(host.Take(), Log{"still routed"});
}

} // namespace
} // namespace qv::test
