/*
 * Drives the editor's context menu with real mouse and key input and checks its entries, its
 * commands and what happens when the host interferes. An open menu keeps the click from returning,
 * so a script of steps is set up first and works the menu from inside that call. MenuAt turns a
 * menu into one line of text and dismisses it, while RightClick goes on to choose entries. The
 * effects are then read from the event log, the script text and the items. Several tests load a
 * form or destroy the editor between the opening of the menu and the choice.
 */
#include "platform/window/code_page.h"
#include "tests/forms/editor/editor_fixture.h"
#include "tests/support/user_steps.h"

namespace qv::test
{
namespace
{

constexpr RECT First{8, 8, 48, 48};
constexpr RECT Second{64, 8, 104, 48};
constexpr POINT OnFirst{20, 20};
constexpr POINT OnSecond{80, 20};
constexpr POINT OnForm{150, 100};

// "(Grayed) *Checked Parent[Child]", without separators and ampersands.
std::string Described(HMENU menu)
{
    // The walk is recursive, so a submenu appears in brackets behind its parent.
    std::string all;
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
    {
        char buffer[64] = "";
        // A separator has no text, so the length of 0 skips it. It still counts as a position.
        if (GetMenuStringA(menu, position, buffer, std::size(buffer), MF_BYPOSITION) == 0)
            continue;
        std::string text = buffer;
        std::erase(text, '&');
        // For an entry with a submenu the high byte holds the number of its entries. Only the
        // flags in the low byte are tested below, and grayed goes before checked, so an entry that
        // is both shows no star.
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        if (const HMENU subMenu = GetSubMenu(menu, position))
            text += '[' + Described(subMenu) + ']';
        all += (all.empty() ? "" : " ") + (state & MF_GRAYED    ? '(' + text + ')'
                                           : state & MF_CHECKED ? '*' + text
                                                                : text);
    }
    return all;
}

// An object whose type library gives it that many events, called E0, E1 and so on.
class ObjectWithEvents : public Implements<IDispatch>
{
public:
    // Builds a type library in memory with a coclass whose default source interface carries the
    // events. Any step that fails ends the construction through RequireOk.
    explicit ObjectWithEvents(UINT count)
    {
        ComPtr<ICreateTypeLib2> library;
        RequireOk(CreateTypeLib2(SYS_WIN64, L"unsaved.tlb", library.Put()));
        const auto create = [&](const wchar_t* name, TYPEKIND kind) {
            GUID id{};
            ComPtr<ICreateTypeInfo> type;
            RequireOk(CoCreateGuid(&id));
            RequireOk(library->CreateTypeInfo(Bstr(name).Get(), kind, type.Put()));
            RequireOk(type->SetGuid(id));
            return type;
        };
        const auto coclass = create(L"Source", TKIND_COCLASS);
        const auto events = create(L"Events", TKIND_INTERFACE);
        // This is the same object that receives the functions below, so GetTypeInfo hands out the
        // events interface itself. The coclass that marks it as a source is found through the
        // library that contains both.
        m_type = Query<ITypeInfo>(events);

        for (UINT index = 0; index < count; ++index)
        {
            FUNCDESC function{};
            // Member ids start at 1, because 0 is the id of an object's default member.
            function.memid = static_cast<MEMBERID>(index + 1);
            function.funckind = FUNC_PUREVIRTUAL;
            function.invkind = INVOKE_FUNC;
            function.elemdescFunc.tdesc.vt = VT_VOID;
            std::wstring name = L'E' + std::to_wstring(index);
            LPOLESTR names = name.data();
            RequireOk(events->AddFuncDesc(index, &function));
            // The single name is the function's own, since the events take no parameters. The
            // function has to be added before it can be named.
            RequireOk(events->SetFuncAndParamNames(index, &names, 1));
        }
        HREFTYPE reference = 0;
        RequireOk(coclass->AddRefTypeInfo(m_type.Get(), &reference));
        RequireOk(coclass->AddImplType(0, reference));
        // The two flags together make the interface the one whose events a client connects to by
        // default.
        RequireOk(coclass->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE));
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return CopyOut(count, 1U); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return m_type.CopyTo(info); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

private:
    ComPtr<ITypeInfo> m_type;
};

class EditorMenu : public EditorFixture
{
protected:
    // The menu that a right click opens, which is dismissed again. Empty when none opens.
    std::string MenuAt(
        POINT point, const std::function<void(HMENU)>& inspect = [](HMENU) {}) const
    {
        std::string entries;
        // The step ends in one of two ways. Either it has read a menu, or the click has returned
        // without one, and then the result stays empty.
        bool clickIsOver = false;
        bool finished = false;
        const Script user{[&] {
            if (const HMENU menu = OpenMenu())
            {
                entries = Described(menu);
                inspect(menu);
                // Escape lets the menu's loop end, and with it the Click call below. Without it
                // the click would not return.
                PressKeys({VK_ESCAPE});
            }
            return finished = clickIsOver || !entries.empty();
        }};
        Click(FormWindow(), point, Button::Right);
        clickIsOver = true;
        // When no menu opened, the step may not have run since the flag was set. It refers to
        // locals of this function, so it must finish before they go.
        EXPECT_TRUE(PumpUntil([&] { return finished; }));
        return entries;
    }

    // Runs the steps against the menu that opens when the button is released. The script is
    // created first because the release may not return until the menu has closed.
    void RightClick(POINT point, std::initializer_list<Script::Step> steps)
    {
        const Script user(steps);
        MoveMouse(FormWindow(), point);
        Press(Button::Right);
        // The press may change the selection and report it. Those events are dropped here, so that
        // the log later holds only what the chosen command caused.
        events.Take();
        Release(Button::Right);
    }

    void Expose(const wchar_t* name, const ComPtr<IDispatch>& object) const
    {
        RequireOk(editor->Expose(Bstr(name).Get(), object.Get()));
    }
};

TEST_F(EditorMenu, OffersWhatTheSelectionAllows)
{
    // With a single item there is no order to change, so both order commands are grayed even when
    // it is selected.
    Insert(First);
    EXPECT_EQ(MenuAt(OnForm), "(Cut) (Copy) (Paste) (Delete) (Send To Back) (Bring To Front) "
                              "Events[Load Unload GotFocus LostFocus Click DblClick MouseDown MouseUp MouseMove "
                              "KeyDown KeyUp KeyPress] (Exposed Objs) Insert ActiveX... Properties...");
    EXPECT_EQ(MenuAt(OnFirst), "Cut Copy (Paste) Delete (Send To Back) (Bring To Front) "
                               "Events[Click KeyPress Ping] (Exposed Objs) Insert ActiveX... Properties...");

    Insert(Second);
    ASSERT_EQ(editor->Copy(), S_OK);
    // Copying alone does not enable Paste. The editor has to notice the new clipboard content
    // first.
    WaitUntilCanPaste();
    EXPECT_EQ(MenuAt(OnFirst), "Cut Copy Paste Delete Send To Back Bring To Front "
                               "Events[Click KeyPress Ping] (Exposed Objs) Insert ActiveX... Properties...");

    // A click on a selection frame leaves the selection as it is.
    ASSERT_EQ(editor->SelectAll(), S_OK);
    EXPECT_EQ(MenuAt(OnSecond), "Cut Copy Paste Delete (Send To Back) (Bring To Front) "
                                "(Events) (Exposed Objs) Insert ActiveX... (Properties...)");
}

TEST_F(EditorMenu, OpensAtTheCursorWhereverTheMessagePoints)
{
    MoveMouse(top.Window(), {120, 90});
    POINT cursor{};
    GetCursorPos(&cursor);
    // The message names (400, 300), but the menu, whose window class is #32768, has to open at the
    // cursor. The step runs while Send is still waiting for the menu to close.
    const Script user{OnceInMenu([&] {
        EXPECT_TRUE(TopLeft(FindTopLevel("#32768").ScreenRect()) == cursor);
        PressKeys({VK_ESCAPE});
    })};
    EXPECT_EQ(EditorWindow().Send(WM_CONTEXTMENU, 0, MAKELPARAM(400, 300)), 0);
}

TEST_F(EditorMenu, ChoosingAnEventAddsItsHandlerOnceAndOpensIt)
{
    const WindowRef scriptEdit = FindDescendant(scriptContainer.ControlWindow(), "Edit");
    // With -1 the edit control gives the line that holds the caret, counted from 0.
    const auto caretLine = [&] { return scriptEdit.Send(EM_LINEFROMCHAR, -1); };
    Insert(First);

    RightClick(OnForm, {ChooseEntry("&Events"), ChooseEntry("MouseDown")});
    EXPECT_EQ(events.Take(), Log{"EditNewEventHandler"});
    EXPECT_NE(ScriptText().find(L"Sub Form_MouseDown ( Button,Shift,X,Y ) "), std::wstring::npos);
    EXPECT_EQ(caretLine(), 2);

    RightClick(OnFirst, {ChooseEntry("&Events"), ChooseEntry("Ping")});
    EXPECT_EQ(events.Take(), Log{"EditNewEventHandler"});
    const std::wstring text = ScriptText();
    EXPECT_NE(text.find(L"Sub FixtureClass1_Ping ( Number,Text ) "), std::wstring::npos);
    EXPECT_EQ(caretLine(), 9);
    EXPECT_NE(MenuAt(OnFirst).find("Events[Click KeyPress *Ping]"), std::string::npos);

    RightClick(OnForm, {ChooseEntry("&Events"), ChooseEntry("MouseDown")});
    EXPECT_EQ(events.Take(), Log{"EditExistingEventHandler"});
    EXPECT_EQ(ScriptText(), text);
    EXPECT_EQ(caretLine(), 2);
}

TEST_F(EditorMenu, ListsExposedObjectsByCodeUnitsAndHandlesTheirEvents)
{
    Expose(L"alpha", CreateObject<IDispatch>(CLSID_Fixture));
    Expose(L"Zeta", MakeObject<ObjectWithEvents>(0));
    ASSERT_EQ(editor->New(), S_OK);

    RightClick(OnForm, {ChooseEntry("E&xposed Objs"), ChooseEntry("alpha"), ChooseEntry("KeyPress")});
    EXPECT_NE(ScriptText().find(L"Sub alpha_KeyPress ( KeyAscii ) "), std::wstring::npos);
    // The order is that of the character codes, in which capitals come before small letters: Zeta
    // precedes alpha although it was exposed second. An object without events still gets a submenu
    // with one entry.
    EXPECT_NE(MenuAt(OnForm).find(" Exposed Objs[Zeta[(Empty)] alpha[Click *KeyPress Ping]] "), std::string::npos);
}

TEST_F(EditorMenu, HasRoomFor1022EntriesWhoseCommandsAreNotTheFixedOnes)
{
    // The form has twelve events, and the object's own entry counts too.
    Expose(L"Many", MakeObject<ObjectWithEvents>(1022 - 12 - 1));
    std::vector<UINT> commands;
    MenuAt(OnForm, [&](HMENU menu) {
        // Position 10 is the entry for exposed objects. It is the eighth with a text, as three
        // separators stand before it.
        const HMENU many = GetSubMenu(GetSubMenu(menu, 10), 0);
        for (const int position : {0, 197, 198, 1008})
            commands.push_back(GetMenuItemID(many, position));
    });
    // The thirteen entries before E0 leave it the id 14, and 14 + 197 = 211. The next entry has
    // 214, since 212 and 213 are passed over, and 214 + 810 = 1024 is the last.
    EXPECT_EQ(commands, (std::vector<UINT>{14, 211, 214, 1024}));

    // One entry above the limit keeps the whole menu from opening; the list is not cut short.
    Expose(L"OneMore", MakeObject<ObjectWithEvents>(0));
    EXPECT_EQ(MenuAt(OnForm), "");
}

TEST_F(EditorMenu, DoesNotOpenWhenEventsOrTheScriptCannotBeRead)
{
    Insert(First);
    ASSERT_EQ(script->put_Editor(nullptr), S_OK);
    EXPECT_EQ(MenuAt(OnForm), "");

    ASSERT_EQ(script->put_Editor(scriptContainer.Control<IUnknown>().Get()), S_OK);
    EXPECT_NE(MenuAt(OnFirst), "");
    // One exposed object whose events cannot be read is enough to suppress the menu, even over an
    // item that has its own events.
    Expose(L"Eventless", CreateObject<IDispatch>(ClassIdOf(L"Scripting.Dictionary")));
    EXPECT_EQ(MenuAt(OnFirst), "");
}

TEST_F(EditorMenu, DoesNotOpenWhileTheEditorIsBusy)
{
    Insert(First);
    ASSERT_EQ(editor->SetTabOrder(), S_OK);
    EXPECT_EQ(MenuAt(OnForm), "");
}

TEST_F(EditorMenu, RunsItsCommandsAndReportsTheirChangeASecondTime)
{
    Insert(First);
    Insert(Second);
    RightClick(OnFirst, {ChooseEntry("Bring To &Front")});
    // The rectangles come in stacking order with the topmost last, so bringing the first item to
    // the front swaps the two.
    EXPECT_EQ(ItemRects(), (Rects{Second, First}));
    RightClick(OnFirst, {ChooseEntry("Send To &Back")});
    EXPECT_EQ(ItemRects(), (Rects{First, Second}));
    RightClick(OnFirst, {ChooseEntry("&Delete")});
    // Two equal entries are expected for one command. The remaining item is selected after the
    // deletion.
    EXPECT_EQ(events.Take(), Log(2, StateChanged(Edited, 1, 1)));

    RightClick(OnSecond, {ChooseEntry("&Copy")});
    WaitUntilCanPaste();
    RightClick(OnForm, {ChooseEntry("&Paste")});
    EXPECT_EQ(ItemRects().size(), 2U);
    ASSERT_EQ(editor->SelectAll(), S_OK);
    RightClick(OnSecond, {ChooseEntry("Cu&t")});
    EXPECT_EQ(ItemRects(), Rects{});

    ASSERT_EQ(editor->New(), S_OK);
    // Even a cancelled property dialog is followed by both reports.
    RightClick(OnForm, {ChooseEntry("P&roperties..."), ClickInDialog("Cancel")});
    EXPECT_EQ(events.Take(), Log(2, StateChanged(Edited | CanPaste, 0, 0)));
}

TEST_F(EditorMenu, InsertsTheControlThatIsPickedInTheDialog)
{
    RightClick(OnForm, {ChooseEntry("&Insert ActiveX..."), ClickInsertable("Fixture Class"), ClickInDialog("Cancel")});
    EXPECT_EQ(events.Take(), Log{});

    RightClick(OnForm, {ChooseEntry("&Insert ActiveX..."), ClickInsertable("Fixture Class"), ClickInDialog("OK")});
    EXPECT_EQ(events.Take(), Log(2, StateChanged(Edited, 1, 1)));
    EXPECT_EQ(Saved().items.at(0).classId, CLSID_Fixture);
}

TEST_F(EditorMenu, AControlOfOurPackCanBePickedAndGivenAHandler)
{
    const std::wstring key = L"CLSID\\" + GuidText(ClassIdOf(L"QvControlPack.QvButton"));
    // The dialog lists a control by the default value of its class key, so the name is read from
    // the registry. With true as its last argument the step needs no separate click on OK.
    RightClick(OnForm, {ChooseEntry("&Insert ActiveX..."), ClickInsertable(ToAnsi(RegistryText(key).value()), true)});
    RightClick(OnFirst, {ChooseEntry("&Events"), ChooseEntry("Click")});
    EXPECT_NE(ScriptText().find(L"Sub " + SavedNames().at(0) + L"_Click "), std::wstring::npos);
}

TEST_F(EditorMenu, ACommandFindsTheFormAsTheHostHasLeftIt)
{
    Insert(First);
    // The form is replaced while the menu for the old item is open. Delete then works on the new
    // form's selection, which is empty, so Other stays.
    RightClick(OnFirst, {OnceInMenu([&] {
                             Load({.items = {{L"Other", CLSID_Fixture, Second}}});
                         }),
                         ChooseEntry("&Delete")});
    EXPECT_EQ(SavedNames(), Names{L"Other"});

    // Deleting the item under the open menu does not withdraw the entry: its handler is still
    // written under the item's name.
    RightClick(OnSecond, {OnceInMenu([&] { editor->Delete(); }), ChooseEntry("&Events"), ChooseEntry("Click")});
    EXPECT_NE(ScriptText().find(L"Sub Other_Click "), std::wstring::npos);
}

TEST_F(EditorMenu, SurvivesTheHostDestroyingTheEditorWhileItIsOpen)
{
    Insert(First);
    RightClick(OnFirst, {OnceInMenu([&] { DestroyEditor(); }), ChooseEntry("&Delete")});
    EXPECT_TRUE(IsEditorGone());
}

TEST_F(EditorMenu, SurvivesTheHostDestroyingTheEditorBehindTheInsertDialog)
{
    // The dialog is still open when its owner goes, and the control is picked only after that. The
    // command has to notice this before it inserts anything.
    RightClick(OnForm, {ChooseEntry("&Insert ActiveX..."), OnceInDialog([&] { DestroyEditor(); }),
                        ClickInsertable("Fixture Class", true)});
    EXPECT_TRUE(IsEditorGone());
}

TEST_F(EditorMenu, SurvivesTheHostDestroyingTheEditorWhenAskedToShowAHandler)
{
    // Here the editor goes inside its own event call, after the menu has closed, so the code that
    // fired the event must not touch the editor on return.
    events.react = [&](const std::string& entry) {
        if (entry == "EditNewEventHandler")
            DestroyEditor();
        return S_OK;
    };
    RightClick(OnForm, {ChooseEntry("&Events"), ChooseEntry("Load")});
    EXPECT_TRUE(IsEditorGone());
}

} // namespace
} // namespace qv::test
