/*
 * Tests what the editor does with a whole form: loading and saving files, starting anew, undo and
 * redo, and the clipboard. A sample of three items is the common reference, written to bytes by
 * helpers and compared after a round trip. For failures, StartWork leaves something worth losing
 * and ExpectWorkKept shows that nothing of it has changed. LabelHook steps into the creation of
 * the last sample item, when the first two have been made, to refuse it or to call back into the
 * editor. Clipboard tests have to wait until the editor has noticed new content before they paste.
 */
#include "forms/foundation/clipboard_open.h"
#include "tests/forms/editor/editor_fixture.h"

#include <filesystem>

namespace qv::test
{
namespace
{

constexpr RECT First{16, 16, 56, 56};
constexpr RECT Second{40, 32, 200, 120};
constexpr RECT Third{100, 100, 140, 150};

// While it lives, `before` runs ahead of each creation of a LabelFixture, and may refuse it.
class LabelHook
{
public:
    // The real factory must be fetched before the substitute is registered. Afterwards the same
    // lookup would find the substitute, which would then call itself.
    explicit LabelHook(std::function<HRESULT()> before)
    {
        ComPtr<IClassFactory> real;
        RequireOk(
            CoGetClassObject(CLSID_LabelFixture, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, real.PutVoid()));
        RequireOk(CoRegisterClassObject(CLSID_LabelFixture, MakeObject<Factory>(real, before).Get(),
                                        CLSCTX_INPROC_SERVER, REGCLS_MULTI_SEPARATE, &m_cookie));
    }
    // A copy would revoke the same registration a second time.
    LabelHook(const LabelHook&) = delete;
    ~LabelHook() { CoRevokeClassObject(m_cookie); }

private:
    struct Factory : Implements<IClassFactory>
    {
        Factory(ComPtr<IClassFactory> real, std::function<HRESULT()> before) : real(real), before(before) {}

        STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
        {
            // The callback runs first, so it sees the editor in the middle of its work. A failure
            // code from it becomes the result of the creation, and no object is made.
            const HRESULT result = before();
            return FAILED(result) ? NullOut(object, result) : real->CreateInstance(outer, iid, object);
        }
        STDMETHODIMP LockServer(BOOL) override { return S_OK; }

        ComPtr<IClassFactory> real;
        std::function<HRESULT()> before;
    };

    DWORD m_cookie = 0;
};

// Gives the stream that a control with this text and color would save, ready to be put into a
// form's item.
std::string FixtureData(const wchar_t* text)
{
    const auto control = CreateObject<IFixture>(CLSID_Fixture);
    control->put_Text(Bstr(text).Get());
    control->put_BackColor(0x123456);
    return SavedBytes(control.Get());
}

class EditorDocument : public EditorFixture
{
protected:
    // Three overlapping items, of which the middle one is not ours.
    void ExpectSampleItems(size_t first = 0) const
    {
        // `first` is the index where the three items start. After a paste they follow the
        // originals, so it is 3 there.
        EXPECT_EQ(GetText(ControlAt(first).Get(), L"Text"), L"one");
        EXPECT_EQ(GetNumber(ControlAt(first).Get(), L"BackColor"), 0x123456);
        // The middle item is the web browser control, which is recognized by the class of its
        // window.
        EXPECT_TRUE(FindDescendant(ItemWindows().at(first + 1), "Shell Embedding"));
        EXPECT_EQ(GetText(ControlAt(first + 2).Get(), L"Text"), L"three");
    }

    void ExpectSample() const
    {
        EXPECT_EQ(ItemRects(), (Rects{First, Second, Third}));
        ExpectSampleItems();
        FormDescription saved = Saved();
        FormDescription expected = sample;
        // The controls' own data has their extents in it.
        for (FormDescription* const form : {&saved, &expected})
        {
            // Without the data the two descriptions can be compared byte for byte, which covers
            // names, tags, rectangles, form properties and script at once.
            for (ItemDescription& item : form->items)
                item.data.reset();
        }
        EXPECT_EQ(FormBytes(saved), FormBytes(expected));
    }

    // Leaves work that a failure must not cost: an item, a script and a level in each store.
    ComPtr<IDispatch> StartWork()
    {
        Insert(First);
        Insert(Third);
        // The undo leaves the first insertion as a level to undo and the second as a level to
        // redo. It also builds the controls anew, so the pointer returned below has to be fetched
        // after it.
        RequireOk(editor->Undo());
        RequireOk(editor->SelectAll());
        RequireOk(script->put_Text(Bstr(L"' mine").Get()));
        events.Take();
        return ControlAt(0);
    }

    void ExpectWorkKept(const ComPtr<IDispatch>& control)
    {
        // This has to come first, since it proves that the failed calls fired nothing. The log was
        // emptied at the end of StartWork.
        EXPECT_EQ(events.Take(), Log{});
        EXPECT_EQ(State(), StateChanged(Edited | CanRedo, 1, 1));
        EXPECT_EQ(ItemRects(), Rects{First});
        // The same pointer means that the control was kept, not replaced by an equal one from a
        // snapshot.
        EXPECT_EQ(ControlAt(0), control);
        EXPECT_EQ(FormWindow().ClientRect(), (RECT{0, 0, 250, 200}));
        EXPECT_EQ(ScriptText(), L"' mine");
    }

    size_t FileCount() const { return std::ranges::distance(std::filesystem::directory_iterator(folder.Path())); }

    // The third item has a name that an identifier check would refuse, and loading must accept it
    // all the same. The second has no data and a tag outside ASCII. The last is the only
    // LabelFixture, so a LabelHook acts after two items have been created.
    const FormDescription sample{.properties = {L"Order", 320, 240, 0xC0FFC0, 0x000080},
                                 .items = {{L"Zed", CLSID_Fixture, First, L"a tag", FixtureData(L"one")},
                                           {L"Web", ClassIdOf(L"Shell.Explorer.2"), Second, L"\u03A9"},
                                           {L"not even valid", CLSID_LabelFixture, Third, L"", FixtureData(L"three")}},
                                 .script = {L"Sub Order_Load()", L"", L"End Sub"}};
};

using EditorUndo = EditorDocument;
using EditorClipboard = EditorDocument;

TEST_F(EditorDocument, LoadingReplacesEverythingAndSavingGivesItBack)
{
    StartWork();
    // The form is scrolled away first, so the checks below show that loading puts it back at its
    // origin: 6 + 320 = 326 and 6 + 240 = 246.
    EditorWindow().Send(WM_VSCROLL, SB_PAGEDOWN);
    Load(sample);
    EXPECT_EQ(events.Take(), Log{StateChanged(Idle, 3, 0)});
    EXPECT_EQ(FormWindow().RectIn(EditorWindow()), (RECT{6, 6, 326, 246}));
    EXPECT_EQ(GetScrollPos(EditorWindow(), SB_VERT), 0);
    EXPECT_EQ(FramedRects(), (Rects{{0, 0, 320, 240}}));
    EXPECT_EQ(Call(ControlAt(0).Get(), L"Ambient", {DISPID_AMBIENT_BACKCOLOR}).lVal, 0xC0FFC0);
    ExpectSample();

    const Bstr path(folder / L"again.qvf");
    // Setting the same color again still makes a level and marks the form as edited. The save then
    // has something to clear: the mark goes, while the level stays.
    editor->put_FormForeColor(sample.properties.foreColor);
    events.Take();
    EXPECT_EQ(editor->SaveToFile(path.Get()), S_OK);
    EXPECT_EQ(events.Take(), Log{StateChanged(CanUndo, 3, 0)});
    editor->New();
    EXPECT_EQ(editor->LoadFromFile(path.Get()), S_OK);
    ExpectSample();
}

TEST_F(EditorDocument, ReadsOlderVersions)
{
    for (const DWORD version : {1, 2})
    {
        Load({.items = {{L"A", CLSID_Fixture, First, L"tag", FixtureData(L"one")},
                        {L"B", CLSID_Fixture, Third, L"", FixtureData(L"two")}},
              .script = {L"' old"},
              .version = version});
        // The second item is read behind the first one's record and data. Its text comes out right
        // only if the reader took the proper length for that version.
        EXPECT_EQ(GetText(ControlAt(1).Get(), L"Text"), L"two");
        // Version 1 has no tags, so the one given above is lost.
        EXPECT_EQ(Saved().items[0].tag, version == 1 ? L"" : L"tag");
        EXPECT_EQ(ScriptText(), L"' old");
    }
}

TEST_F(EditorDocument, AControlThatRefusesToSaveIsWrittenWithoutData)
{
    Put(Insert(First).Get(), L"RefusesToSave", true);
    Insert(Third);
    // The save as a whole succeeds. One control's refusal costs only its own data, and the next
    // item keeps its data.
    const FormDescription saved = Saved();
    EXPECT_FALSE(saved.items.at(0).data);
    EXPECT_TRUE(saved.items.at(1).data);
}

TEST_F(EditorDocument, AFailedLoadKeepsFormScriptAndHistory)
{
    const auto control = StartWork();
    WriteFile(folder / L"plain.txt", "no compound file");
    // A path that leads to no usable file gives E_FAIL. Files that open but hold a broken form
    // give E_UNEXPECTED further down.
    for (const Bstr& path : {Bstr(), Bstr(folder / L"missing.qvf"), Bstr(folder / L"plain.txt")})
        EXPECT_EQ(editor->LoadFromFile(path.Get()), E_FAIL);

    FormDescription form = sample;
    // Without the browser item the last one is the LabelFixture, whose data and class are spoiled
    // below.
    form.items.erase(form.items.begin() + 1);
    const std::string whole = FormBytes(form);
    std::vector<std::string> damaged{"x" + whole.substr(1), whole.substr(0, whole.size() - 24) + std::string(24, 'x')};
    // Cutting at every 23rd byte, from 0 on, lets the data end in many different places of the
    // format.
    for (size_t length = 0; length < whole.size(); length += 23)
        damaged.push_back(whole.substr(0, length));
    damaged.push_back(FormBytes({.version = 4}));
    form.items.back().data = "rubbish";
    damaged.push_back(FormBytes(form));
    // An interface id stands in for a class that cannot be created.
    form.items.back().classId = IID_IUnknown;
    damaged.push_back(FormBytes(form));
    for (const std::string& bytes : damaged)
        EXPECT_EQ(editor->LoadFromFile(FileWith(bytes).Get()), E_UNEXPECTED) << bytes.size();

    ExpectWorkKept(control);
    // The level to redo was there before the failures and must still work, which shows that the
    // stored snapshots are intact.
    EXPECT_EQ(editor->Redo(), S_OK);
    EXPECT_EQ(ItemRects(), (Rects{First, Third}));
}

TEST_F(EditorDocument, WithoutAScriptEditorNewAndLoadFailAndChangeNothing)
{
    const auto control = StartWork();
    script->put_Editor(nullptr);
    EXPECT_EQ(editor->New(), E_UNEXPECTED);
    EXPECT_EQ(editor->NewEx(100, 100, 0, 0), E_UNEXPECTED);
    EXPECT_EQ(editor->LoadFromFile(FileWith(FormBytes(sample)).Get()), E_UNEXPECTED);
    // The script needs its editor back before the check, which reads the script's text.
    script->put_Editor(scriptContainer.Control<IUnknown>().Get());
    ExpectWorkKept(control);
}

TEST_F(EditorDocument, NewStartsAfresh)
{
    const auto control = StartWork();
    // Each pair is one step outside a limit on one side only, so a check of just one side would be
    // found out. The limits themselves, 50 and 2500, are accepted below.
    for (const auto& [width, height] : {SIZE{49, 50}, {50, 49}, {2501, 50}, {50, 2501}})
        EXPECT_EQ(editor->NewEx(width, height, 0, 0), E_INVALIDARG);
    ExpectWorkKept(control);

    EXPECT_EQ(editor->NewEx(50, 2500, 0x111111, 0x222222), S_OK);
    EXPECT_EQ(events.Take(), Log{StateChanged(Idle, 0, 0)});
    EXPECT_EQ(FormBytes(Saved()), FormBytes({.properties = {L"Form", 50, 2500, 0x111111, 0x222222}, .script = {L""}}));

    Load(sample);
    // New returns to 250 by 200 and the system colors. It takes over neither the sample's size nor
    // the one last given to NewEx.
    EXPECT_EQ(editor->New(), S_OK);
    EXPECT_EQ(FormBytes(Saved()),
              FormBytes({.properties = {L"Form", 250, 200, 0x8000000F, 0x80000012}, .script = {L""}}));
}

TEST_F(EditorDocument, BringsAFormSizeFromAFileIntoItsLimits)
{
    // Sizes from a file are brought into the limits side by side, while the property and NewEx
    // refuse them. So -941765675 becomes 50 and 32768 becomes 2500.
    const std::pair<SIZE, SIZE> sizes[] = {
        {{-941'765'675, 32'768}, {50, 2500}},
        {{49, 49}, {50, 50}},
        {{2501, 2501}, {2500, 2500}},
        {{50, 2500}, {50, 2500}},
        {{300, 200}, {300, 200}},
    };
    for (const auto& [stored, size] : sizes)
    {
        SCOPED_TRACE(testing::PrintToString(stored));
        FormDescription form;
        form.properties.width = stored.cx;
        form.properties.height = stored.cy;
        Load(form);
        // The corrected size has to reach the property, the window and the next save alike.
        EXPECT_EQ(GetNumber(editor.Get(), L"FormWidth"), size.cx);
        EXPECT_EQ(GetNumber(editor.Get(), L"FormHeight"), size.cy);
        EXPECT_EQ(SizeOf(FormWindow().ClientRect()), size);
        const CFormPropertiesRecord saved = Saved().properties;
        EXPECT_EQ((SIZE{saved.width, saved.height}), size);
    }
}

TEST_F(EditorDocument, AFailedSaveKeepsTheOldFileAndLeavesNoOther)
{
    const auto control = StartWork();
    const std::wstring path = folder / L"old.qvf";
    WriteFormFile(path, FormBytes(sample));
    const std::string before = ReadFile(path);
    const Bstr name(path);

    // The script cannot be saved without its editor, so saving fails both over an existing file
    // and under a new name.
    script->put_Editor(nullptr);
    EXPECT_EQ(editor->SaveToFile(name.Get()), E_UNEXPECTED);
    EXPECT_EQ(editor->SaveToFile(Bstr(folder / L"new.qvf").Get()), E_UNEXPECTED);
    script->put_Editor(scriptContainer.Control<IUnknown>().Get());

    // The open handle shares reading only, so the file can be neither written nor replaced until
    // it is closed.
    const HANDLE reader = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(editor->SaveToFile(name.Get()), E_FAIL);
    CloseHandle(reader);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(editor->SaveToFile(name.Get()), E_FAIL);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    // In turn: no path, a folder that does not exist, a path that is itself a folder, and a
    // character that file names must not contain.
    for (const Bstr& nowhere : {Bstr(), Bstr(folder / L"no\\folder.qvf"), Bstr(folder.Path()), Bstr(folder / L"a?b")})
        EXPECT_EQ(editor->SaveToFile(nowhere.Get()), E_FAIL);

    EXPECT_EQ(ReadFile(path), before);
    // The count includes any kind of entry in the folder, so a leftover under another name would
    // show as well.
    EXPECT_EQ(FileCount(), 1U);
    ExpectWorkKept(control);

    // The same call succeeds once the obstacles are gone, so the failures above came from them and
    // left nothing that blocks a later save.
    EXPECT_EQ(editor->SaveToFile(name.Get()), S_OK);
    EXPECT_NE(ReadFile(path), before);
    EXPECT_EQ(FileCount(), 1U);
}

TEST_F(EditorDocument, AControlMayCallBackWhileAFormIsLoading)
{
    const Bstr path = FileWith(FormBytes(sample));
    StartWork();
    {
        // The callback deletes the selection and starts a new form while the file is being read.
        // Its result decides whether the control is created, so the S_OK of the load also proves
        // that both calls worked.
        const LabelHook hook([&] { return SUCCEEDED(editor->Delete()) ? editor->New() : E_FAIL; });
        EXPECT_EQ(editor->LoadFromFile(path.Get()), S_OK);
    }
    ExpectSample();

    // This time the window itself is replaced during the creation. The form that was to take the
    // control is gone, so loading and inserting must both fail and leave the new form empty.
    const LabelHook hook([&] {
        container.Deactivate();
        container.Activate();
        return S_OK;
    });
    EXPECT_EQ(editor->LoadFromFile(path.Get()), E_UNEXPECTED);
    ComPtr<IDispatch> control;
    EXPECT_EQ(editor->Insert(Bstr(L"QvFixture.LabelFixture").Get(), control.Put()), E_UNEXPECTED);
    EXPECT_EQ(State(), StateChanged(Idle, 0, 0));
    // The one frame is that of the empty form itself.
    EXPECT_EQ(FramedRects().size(), 1U);
}

TEST_F(EditorDocument, TheHostMayCloseTheWindowWhenItHearsOfANewForm)
{
    StartWork();
    PropertySpy properties(editor.Get());
    // The window closes inside the notification that the redo sends. The redo has done its work by
    // then and still reports success.
    properties.react = [&](const std::string&) { return container.Control<IOleInPlaceObject>()->InPlaceDeactivate(); };
    EXPECT_EQ(editor->Redo(), S_OK);
    container.Activate();
    EXPECT_EQ(State(), StateChanged(Idle, 0, 0));
}

TEST_F(EditorUndo, BringsBackTheWholeFormButLeavesTheScript)
{
    Load(sample);
    EXPECT_EQ(editor->Undo(), E_FAIL);
    EXPECT_EQ(editor->Redo(), E_FAIL);
    editor->SelectAll();
    // The items must go first. They reach to x = 200, so the width of 60 on the next line would be
    // refused with them in place.
    editor->Delete();
    editor->put_FormWidth(60);
    editor->put_FormBackColor(0);
    events.Take();

    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(editor->Undo(), S_OK);
    // Three undos give two events, because the second leaves the reported state as it was. The
    // form counts as modified even when it is back to what was loaded.
    EXPECT_EQ(events.Take(), (Log{StateChanged(Edited | CanRedo, 0, 0), StateChanged(IsModified | CanRedo, 3, 0)}));
    EXPECT_EQ(FramedRects(), (Rects{{0, 0, 320, 240}}));
    ExpectSample();

    script->put_Text(Bstr(L"' later").Get());
    EXPECT_EQ(editor->Redo(), S_OK);
    EXPECT_EQ(editor->Redo(), S_OK);
    // Two of the three steps have been redone, so one is left. The script written in between is
    // not part of any level.
    EXPECT_EQ(State(), StateChanged(Edited | CanRedo, 0, 0));
    EXPECT_EQ(GetNumber(editor.Get(), L"FormWidth"), 60);
    EXPECT_EQ(ScriptText(), L"' later");

    Insert(First);
    // A new edit drops the level that could still be redone.
    EXPECT_EQ(State(), StateChanged(Edited, 1, 1));
}

TEST_F(EditorUndo, TakesLevelsBackInOrder)
{
    for (LONG width = 100; width <= 112; ++width)
        editor->put_FormWidth(width);
    // Thirteen changes were made, and twelve steps back lead from 112 to 100 one at a time.
    for (LONG width = 111; width >= 100; --width)
    {
        editor->Undo();
        ASSERT_EQ(GetNumber(editor.Get(), L"FormWidth"), width);
    }
}

TEST_F(EditorUndo, ASnapshotThatFailsIsNoLevel)
{
    LoadUnsavableItem();
    // The snapshot is taken before the change. When it fails the change is refused too, as it
    // could not be undone.
    EXPECT_EQ(editor->put_FormWidth(100), E_UNEXPECTED);
    EXPECT_EQ(editor->Undo(), E_FAIL);
    EXPECT_EQ(State(), StateChanged(Idle, 1, 0));
    EXPECT_EQ(GetNumber(editor.Get(), L"FormWidth"), 300);
}

TEST_F(EditorUndo, AStepThatFailsChangesNothingAndCanBeTriedAgain)
{
    Load(sample);
    editor->put_FormWidth(400);
    // The undo has to succeed in the first round, or the second would have nothing to redo. The
    // width goes from 400 to 320 and back.
    for (const auto step : {&IFormEditor::Undo, &IFormEditor::Redo})
    {
        editor->SelectAll();
        const std::string state = State();
        const auto control = ControlAt(0);
        const RECT form = FormWindow().ClientRect();
        {
            // The refusal hits the third item, when two new ones already exist. The old form must
            // therefore stay in place until all the new items are made.
            const LabelHook hook([] { return E_OUTOFMEMORY; });
            EXPECT_EQ((*editor.*step)(), E_UNEXPECTED);
        }
        EXPECT_EQ(State(), state);
        EXPECT_EQ(ControlAt(0), control);
        EXPECT_EQ(ItemRects(), (Rects{First, Second, Third}));
        EXPECT_EQ(FormWindow().ClientRect(), form);

        EXPECT_EQ((*editor.*step)(), S_OK);
        EXPECT_NE(FormWindow().ClientRect(), form);
    }
}

TEST_F(EditorDocument, ShowsItemsWhoseEdgesLieFurtherApartThanANumberHolds)
{
    // Across the top, and down the whole form.
    Load({.items = {{L"Wide", CLSID_Fixture, {-100, 0, LONG_MAX, 40}, L"", FixtureData(L"one")},
                    {L"Tall", CLSID_Fixture, {100, -100, 140, LONG_MAX}, L"", FixtureData(L"two")}}});
    for (const POINT point : {POINT{10, 10}, {290, 30}, {120, 190}})
        EXPECT_EQ(PixelAt(FormWindow(), point), 0x123456U) << point.x;
    // This point lies in neither item and shows the form's own color.
    EXPECT_EQ(PixelAt(FormWindow(), {10, 100}), 0xC0FFC0U);
}

TEST_F(EditorClipboard, PastesCopiesAtTheOriginWithNewNamesAndNoTags)
{
    Load(sample);
    EXPECT_EQ(editor->Copy(), E_FAIL);
    editor->SelectAll();
    events.Take();
    EXPECT_EQ(editor->Copy(), S_OK);
    // What may be pasted is known from the last poll of the clipboard, not from the editor's own
    // copying.
    EXPECT_EQ(editor->Paste(), E_FAIL) << "the clipboard has not been polled yet";
    Log heard;
    // Taking the events empties the log, so the condition has to keep what it took for the check
    // that follows.
    ASSERT_TRUE(PumpUntil([&] { return !(heard = events.Take()).empty(); }));
    EXPECT_EQ(heard, Log{StateChanged(CanPaste, 3, 3)});

    EXPECT_EQ(editor->Paste(), S_OK);
    EXPECT_EQ(events.Take(), Log{StateChanged(Edited | CanPaste, 6, 3)});
    // The block's corner is the smallest left and top of its items, here (16, 16). All three move
    // by that amount and keep their distances.
    EXPECT_EQ(FramedRects(), (Rects{Moved(First, -16, -16), Moved(Second, -16, -16), Moved(Third, -16, -16)}));
    ExpectSampleItems(3);
    const FormDescription saved = Saved();
    EXPECT_EQ(saved.items[3].name, L"FixtureClass1");
    EXPECT_EQ(saved.items[3].tag, L"");
    EXPECT_EQ(saved.items[4].classId, sample.items[1].classId);

    // The paste is a single level, whatever the number of items.
    editor->Undo();
    ExpectSample();
}

TEST_F(EditorClipboard, WhatOneEditorCutsAnotherPastesAndFitsToItsForm)
{
    {
        const Container other(top.Window(), CLSID_FormEditor, {0, 410, 300, 590});
        const auto source = other.Control<IFormEditor>();
        EventSpy sourceEvents(source.Get());
        EXPECT_EQ(source->Cut(), E_FAIL);
        Call(source.Get(), L"Insert", {FixtureProgId});
        Put(Call(source.Get(), L"InsertEx", {FixtureProgId, 30, 40, 200, 20}).pdispVal, L"Text", L"wide");
        EXPECT_EQ(source->Cut(), S_OK);
        // Cut takes only the item inserted last, which was the selected one. The item that stays
        // behind is selected after it.
        EXPECT_EQ(sourceEvents.Take().back(), StateChanged(Edited, 1, 1));
    }
    // The source editor has been destroyed by now, so the clipboard data must stand on its own.
    // The width of 200 is cut to the form's 120, and the height of 20 stays.
    editor->NewEx(120, 100, 0, 0);
    WaitUntilCanPaste();
    EXPECT_EQ(editor->Paste(), S_OK);
    EXPECT_EQ(editor->Paste(), S_OK);
    EXPECT_EQ(FramedRects(), (Rects{{0, 0, 120, 20}}));
    EXPECT_EQ(SavedNames(), (Names{L"FixtureClass1", L"FixtureClass2"}));
    EXPECT_EQ(GetText(ControlAt(1).Get(), L"Text"), L"wide");
}

TEST_F(EditorClipboard, FailsWithoutLosingItemsWhenTheClipboardIsTakenOrEmptied)
{
    Insert(First);
    editor->Copy();
    WaitUntilCanPaste();
    {
        const CClipboardOpen taken(top.Window());
        // While another window holds the clipboard the cut cannot store its items, so it must not
        // remove them either.
        EXPECT_EQ(editor->Cut(), E_UNEXPECTED);
        EmptyClipboard();
    }
    // The editor still believes that it can paste, so it tries and fails with another code than
    // when it knows that there is nothing.
    EXPECT_EQ(editor->Paste(), E_UNEXPECTED);
    EXPECT_EQ(events.Take(), Log{});
    EXPECT_EQ(ItemRects(), Rects{First});
    EXPECT_TRUE(PumpUntil([&] { return State() == StateChanged(Edited, 1, 0); }));
}

TEST_F(EditorClipboard, PlacesABlockThatSpansMoreThanANumberHoldsFromItsCorner)
{
    editor->NewEx(300, 200, 0, 0);
    // The block's corner is the first item's, and the others lie as far from it as a number reaches.
    PutClipboardItems(
        top.Window(),
        ClipboardBytes({.items = {{L"", CLSID_Fixture, {LONG_MIN, LONG_MIN, LONG_MIN + 40, LONG_MIN + 40}},
                                  {L"", CLSID_Fixture, {LONG_MAX - 40, LONG_MAX - 40, LONG_MAX, LONG_MAX}},
                                  {L"", CLSID_Fixture, {LONG_MIN, LONG_MIN + 100, LONG_MAX, LONG_MIN + 110}}}}));
    WaitUntilCanPaste();
    EXPECT_EQ(editor->Paste(), S_OK);
    EXPECT_EQ(ItemRects(), (Rects{{0, 0, 40, 40}, {260, 160, 300, 200}, {0, 100, 300, 110}}));
}

TEST_F(EditorClipboard, PastesAnItemWhoseRecordIsInvertedAsAnEmptyOneInsideTheForm)
{
    // With the first item, the block runs from (10, 10) to (70, 40); the inverted records add nothing to it.
    const RECT records[] = {{10, 10, 70, 40},
                            {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN},
                            {LONG_MAX, 20, LONG_MIN, 60},
                            {20, LONG_MAX, 60, LONG_MIN},
                            {60, 20, 20, 60}};
    FormDescription block;
    for (const RECT& rect : records)
        block.items.push_back({L"", CLSID_Fixture, rect, L"", FixtureData(L"one")});
    PutClipboardItems(top.Window(), ClipboardBytes(block));
    WaitUntilCanPaste();
    ASSERT_EQ(editor->Paste(), S_OK);

    // On the edges of the form, 250 by 200, or where the block's origin puts them.
    const Rects placed{{0, 0, 60, 30}, {250, 200, 250, 200}, {250, 10, 250, 50}, {10, 200, 50, 200}, {50, 10, 50, 50}};
    EXPECT_EQ(ItemRects(), placed);
    for (size_t index = 0; index < placed.size(); ++index)
    {
        // The reported position has to agree with the window's, also for items without width or
        // height.
        LONG left = 0, top = 0, width = 0, height = 0, number = 0;
        ASSERT_EQ(editor->GetItemPosition(ControlAt(index).Get(), &left, &top, &width, &height, &number), S_OK);
        EXPECT_EQ(RectAt({left, top}, {width, height}), placed[index]) << index;
    }
    EXPECT_EQ(PixelAt(FormWindow(), {5, 25}), 0x123456U);
}

TEST_F(EditorClipboard, DataThatBreaksOffPartWayAddsNothing)
{
    Load(sample);
    editor->SelectAll();
    editor->Copy();
    WaitUntilCanPaste();
    // The bytes of a real copy are cut short below, so everything in front of the cut is valid.
    const std::string whole = ClipboardItems(top.Window());
    RequireOk(editor->SelectNone());
    events.Take();
    // In the last control's data, in its record, and in the trailer: the items before have been read.
    for (const size_t kept : {whole.size() - 40, whole.size() - 120, whole.size() - 1})
    {
        SCOPED_TRACE(kept);
        PutClipboardItems(top.Window(), whole.substr(0, kept));
        EXPECT_EQ(editor->Paste(), E_UNEXPECTED);
        EXPECT_EQ(events.Take(), Log{});
        EXPECT_EQ(ItemRects(), (Rects{First, Second, Third}));
    }
    PutClipboardItems(top.Window(), whole);
    // The same bytes in full are accepted, so the failures above were due to the missing end and
    // did not spoil later pastes.
    EXPECT_EQ(editor->Paste(), S_OK);
    EXPECT_EQ(ItemWindows().size(), 6U);
}

} // namespace
} // namespace qv::test
