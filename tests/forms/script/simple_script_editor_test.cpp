/*
 * Tests the editor control in live windows: its edit window, keys, clipboard commands, look, saved
 * state, drawing and property page. The tests act on the control through COM calls, window
 * messages or typed input and compare styles, pixels, text and logs. The spies record what the
 * control reports, and Take hands over what was logged since the previous Take, so the order of
 * actions and takes matters. Typed input goes to the window with the focus, which is why several
 * tests click into the edit window first.
 */
#include "platform/control/font.h"
#include "platform/control/persistence.h"
#include "platform/control/property_frame.h"
#include "platform/window/canvas.h"
#include "tests/forms/script/placed_editor.h"
#include "tests/support/automation.h"
#include "tests/support/bytes.h"
#include "tests/support/dialog_host.h"
#include "tests/support/property_bag.h"
#include "tests/support/spies.h"
#include "tests/support/system.h"

namespace qv::test
{
namespace
{

class ScriptEditor : public PlacedEditor
{
protected:
    // The middle of the 400 by 200 editor, clear of the short texts that the tests put at its top
    // left.
    static constexpr POINT Inside{200, 100};
    static constexpr int BorderBox = 202;

    bool HasBorder() const { return (Edit().ExStyle() & WS_EX_CLIENTEDGE) != 0; }

    ComPtr<IFontDisp> Font() const
    {
        ComPtr<IFontDisp> font;
        EXPECT_EQ(editor->get_Font(font.Put()), S_OK);
        return font;
    }

    // Compares font handles and not looks, so an equal font with a handle of its own does not
    // pass.
    bool EditUses(const ComPtr<IFontDisp>& font) const
    {
        return Edit().Send(WM_GETFONT) == reinterpret_cast<LRESULT>(FontHandle(font.Get()));
    }

    // Whether the colour is somewhere in the first characters of the first line.
    bool TextShows(COLORREF color) const
    {
        // Looks along one row of pixels, 20 wide and 7 below the top. The text must have strokes
        // that cross this row in the pure colour, as the uprights of HHHH do.
        for (LONG x = 0; x < 20; ++x)
        {
            if (PixelAt(Edit(), {x, 7}) == color)
                return true;
        }
        return false;
    }
};

TEST_F(ScriptEditor, IsFilledByABorderedEditWindow)
{
    EXPECT_EQ(container.ControlWindow().Style(), 0x56000000U);
    EXPECT_TRUE(container.ControlWindow().ExStyle() & WS_EX_CONTROLPARENT);
    EXPECT_EQ(Edit().Style(), 0x503010C4U);
    EXPECT_TRUE(HasBorder());
    EXPECT_EQ(GetNumber(Font().Get(), L"Size"), 8);
    EXPECT_TRUE(EditUses(Font()));
    EXPECT_EQ(PixelAt(Edit(), Inside), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(Edit().RectIn(top.Window()), Place);

    // The edit window must follow its host to a new place and a new size.
    const RECT larger{30, 40, 530, 340};
    container.HostWindow().Place(larger);
    EXPECT_EQ(Edit().RectIn(top.Window()), larger);
}

TEST_F(ScriptEditor, IsDisabledInDesignMode)
{
    const Container designed(top.Window(), CLSID_SimpleScriptEditor, {10, 300, 200, 400}, ItemMode::Design);
    const HWND edit = GetWindow(designed.ControlWindow(), GW_CHILD);
    EXPECT_FALSE(IsWindowEnabled(edit));
    // The control has to read the user mode again both when that property is named and when
    // DISPID_UNKNOWN says that more than one may have changed. The first round enables the edit
    // window and the second disables it, so neither passes by doing nothing.
    for (const DISPID announced : {DISPID_AMBIENT_USERMODE, DISPID_UNKNOWN})
    {
        const bool userMode = !IsWindowEnabled(edit);
        designed.Ambient()->put_UserMode(ToVariantBool(userMode));
        EXPECT_EQ(designed.Control<IOleControl>()->OnAmbientPropertyChange(announced), S_OK);
        EXPECT_EQ(IsWindowEnabled(edit) != FALSE, userMode);
    }
}

TEST_F(ScriptEditor, ReportsTheModifiedFlagWhenItChangesOrOnRequest)
{
    const Log set{"ModifiedStateChanged(-1)"};
    const Log cleared{"ModifiedStateChanged(0)"};
    EventSpy events(editor.Get());
    PropertySpy properties(editor.Get());
    EXPECT_EQ(GetNumber(editor.Get(), L"Modified"), 0);

    Click(Edit(), Inside);
    // Three characters give one event, because the flag changes with the first of them.
    TypeText("abc");
    EXPECT_EQ(events.Take(), set);
    // The flag is set already, so this raises nothing and the one event logged comes from the
    // refresh. The 5 is read back as -1.
    editor->put_Modified(5);
    editor->RefreshModifiedState();
    EXPECT_EQ(events.Take(), set);
    EXPECT_EQ(GetNumber(editor.Get(), L"Modified"), -1);

    // The second put changes nothing, so the two together raise one event.
    editor->put_Modified(VARIANT_FALSE);
    editor->put_Modified(VARIANT_FALSE);
    EXPECT_EQ(events.Take(), cleared);
    editor->RefreshModifiedState();
    EXPECT_EQ(events.Take(), cleared);
    // The flag belongs to the text and not to the saved properties: it sends no property
    // notification and does not make the control dirty.
    EXPECT_EQ(properties.Take(), Log{});
    EXPECT_EQ(Query<IPersistStreamInit>(editor)->IsDirty(), S_FALSE);
}

TEST_F(ScriptEditor, MayBeClosedAndReleasedByItsOwnEvent)
{
    EventSpy events(editor.Get());
    // Runs while the control is still handling the keystroke. It drops the connection, the test's
    // reference and the container, so the control has to keep itself alive until that message is
    // done.
    events.react = [&](auto&) {
        events.Disconnect();
        editor = nullptr;
        container.Close();
        return S_OK;
    };
    Click(Edit(), Inside);
    TypeText("a");
    EXPECT_FALSE(editor);
    // A reference leaked on the way would keep an object of the library alive and show here.
    EXPECT_TRUE(CanUnload(L"QvForms.dll"));
}

TEST_F(ScriptEditor, KeepsTabAndTheCaretKeysFromTheContainer)
{
    // Hands a key message straight to the control, as a container does before it dispatches one.
    // S_OK means that the control has used the key, S_FALSE that it is left to the container.
    const auto offer = [&](UINT id, WPARAM key) {
        MSG message{Edit(), id, key, 0, 0, {}};
        return Query<IOleInPlaceActiveObject>(editor)->TranslateAccelerator(&message);
    };
    EXPECT_EQ(offer(WM_KEYDOWN, VK_TAB), S_FALSE) << "without the focus";

    Click(Edit(), Inside);
    PressKeys({VK_TAB});
    PressKeys({VK_SHIFT, VK_TAB});
    PressKeys({VK_CONTROL, VK_TAB});
    PressKeys({VK_RETURN});
    TypeText("abc");
    // Tab inserts a tab character also with Shift or Ctrl held, hence three of them before the
    // line break.
    EXPECT_EQ(Edit().Text(), L"\t\t\t\r\nabc");

    // The order of the keys makes the result checkable. Up and Down end on the last line, End and
    // Left put the caret before c, Home and Right put it after a, and Delete then removes b.
    for (const WPARAM key : {VK_PRIOR, VK_NEXT, VK_UP, VK_DOWN, VK_END, VK_LEFT, VK_HOME, VK_RIGHT, VK_DELETE})
        EXPECT_EQ(offer(WM_KEYDOWN, key), S_OK) << key;
    EXPECT_EQ(Edit().Text(), L"\t\t\t\r\nac");
    EXPECT_EQ(offer(WM_KEYUP, VK_LEFT), S_FALSE);
    EXPECT_EQ(offer(WM_KEYDOWN, VK_F5), S_FALSE);
}

// The parameter says whether the host offers keys to the control before the dialog manager sees
// them.
class ScriptEditorInADialog : public testing::TestWithParam<DialogHost::Keys>
{
};

INSTANTIATE_TEST_SUITE_P(Hosts, ScriptEditorInADialog,
                         testing::Values(DialogHost::Keys::DialogOnly, DialogHost::Keys::ControlFirst));

TEST_P(ScriptEditorInADialog, KeepsItsLinesOnEscapeAndLetsTabLeaveWhenTheHostDoesNotOfferIt)
{
    const DialogHost host(CLSID_SimpleScriptEditor, GetParam());
    const WindowRef edit = GetDlgItem(host.ControlWindow(), 0x1000);
    SetFocus(host.ControlWindow());
    TypeText("Sub A\r");
    PressKeys({VK_ESCAPE});
    // Escape cancels the dialog once and must leave the edit window and its text alone.
    EXPECT_EQ(host.Cancels(), 1);
    ASSERT_TRUE(IsWindow(edit));
    EXPECT_EQ(edit.Text(), L"Sub A\r\n");

    // A host that offers the key gets a tab in the text and the focus stays. Otherwise the dialog
    // manager takes Shift+Tab and moves the focus to the button.
    const bool offered = GetParam() == DialogHost::Keys::ControlFirst;
    PressKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(edit.Text(), offered ? L"Sub A\r\n\t" : L"Sub A\r\n");
    EXPECT_EQ(GetFocus(), offered ? edit : host.Button());

    SetFocus(edit);
    // Here Escape reaches the edit window without the dialog manager, and the window must survive
    // that too.
    host.PressPastTheDialogManager({VK_ESCAPE});
    EXPECT_TRUE(IsWindow(edit));
}

TEST_F(ScriptEditor, CutsCopiesPastesAndUndoesByKeyAndByMethod)
{
    // Traced with m: the text m- is cut to -, pasted back to m-, copied whole and pasted at its
    // end to give m-m-, and undo takes away the last paste. The runs use different letters, so
    // what the first leaves on the clipboard cannot satisfy the second.
    const auto run = [&](const std::wstring& text, const auto& command) {
        Edit().SetText(text + L"-");
        Edit().Send(EM_SETSEL, 0, 1);
        command('X', L"Cut");
        EXPECT_EQ(Edit().Text(), L"-");
        command('V', L"Paste");
        Edit().Send(EM_SETSEL, 0, 2);
        command('C', L"Copy");
        Edit().Send(EM_SETSEL, 2, 2);
        command('V', L"Paste");
        EXPECT_EQ(Edit().Text(), text + L"-" + text + L"-");
        command('Z', L"Undo");
        EXPECT_EQ(Edit().Text(), text + L"-");
    };
    Click(Edit(), Inside);
    run(L"m", [&](BYTE, const wchar_t* method) { Call(editor.Get(), method); });
    // Offered and never dispatched, since the edit window knows these keys too.
    run(L"k", [&](BYTE key, const wchar_t*) {
        // The message carries no Ctrl state, so the key has to be down while the control looks at
        // the message.
        const HeldKey control(VK_CONTROL);
        MSG message{Edit(), WM_KEYDOWN, key, 0, 0, {}};
        EXPECT_EQ(Query<IOleInPlaceActiveObject>(editor)->TranslateAccelerator(&message), S_OK);
    });
}

TEST_F(ScriptEditor, ShowsItsBorderAndColoursAtOnce)
{
    PropertySpy properties(editor.Get());
    Edit().SetText(L"HHHH");
    EXPECT_EQ(editor->put_BorderVisible(VARIANT_FALSE), S_OK);
    EXPECT_EQ(editor->put_BackColor(0x00FFFF), S_OK);
    EXPECT_EQ(editor->put_ForeColor(0xFF0000), S_OK);
    EXPECT_EQ(properties.Take(), (Log{"changed -519", "changed -501", "changed -513"}));
    // Without the border the background reaches the very corner of the control.
    EXPECT_EQ(PixelAt(top.Window(), TopLeft(Place)), 0x00FFFFU);
    EXPECT_TRUE(TextShows(0xFF0000));

    constexpr OLE_COLOR invalid = 0x7F000000;
    // A refused colour leaves the property as it was and sends no notification.
    EXPECT_EQ(editor->put_BackColor(invalid), E_UNEXPECTED);
    EXPECT_EQ(GetNumber(editor.Get(), L"BackColor"), 0x00FFFF);
    EXPECT_EQ(properties.Take(), Log{});
    // ForeColor accepts the same value. The edit window then has the system's window colour behind
    // its text, and not the 0x00FFFF that BackColor returned just above.
    EXPECT_EQ(editor->put_ForeColor(invalid), S_OK);
    EXPECT_EQ(PixelAt(Edit(), Inside), GetSysColor(COLOR_WINDOW));

    VARIANT_BOOL border = 0;
    editor->put_BorderVisible(5);
    editor->get_BorderVisible(&border);
    // The value comes back as it was put, unlike Modified, which turns 5 into -1. Whatever is not
    // zero shows the border.
    EXPECT_EQ(border, 5);
    EXPECT_TRUE(HasBorder());
}

TEST_F(ScriptEditor, CopiesAFontThatIsPutAndSharesOneThatIsSet)
{
    PropertySpy properties(editor.Get());
    const auto font = CreateDefaultFont();
    Put(font.Get(), L"Name", L"Liberation Mono");
    EXPECT_EQ(editor->put_Font(font.Get()), S_OK);
    // Renaming the caller's font after the put must not reach the control, which holds a copy.
    Put(font.Get(), L"Name", L"Arial");
    EXPECT_EQ(GetText(Font().Get(), L"Name"), L"Liberation Mono");
    EXPECT_TRUE(EditUses(Font()));

    // A tab stop is four characters wide in the new font.
    Edit().SetText(L"\tx\r\n1234x");
    // Character 1 is the x after the tab and character 8 the x after 1234. Equal horizontal
    // positions show that the tab stops were set again for the new font.
    EXPECT_EQ(LOWORD(Edit().Send(EM_POSFROMCHAR, 1)), LOWORD(Edit().Send(EM_POSFROMCHAR, 8)));

    EXPECT_EQ(editor->putref_Font(font.Get()), S_OK);
    EXPECT_EQ(editor->put_Font(nullptr), E_POINTER);
    EXPECT_EQ(editor->putref_Font(nullptr), E_POINTER);
    // A valid object that is no font, behind a pointer of the wrong type. The two methods refuse
    // it with different codes, and the font set before stays in use.
    auto* const noFont = reinterpret_cast<IFontDisp*>(editor.Get());
    EXPECT_EQ(editor->put_Font(noFont), E_FAIL);
    EXPECT_EQ(editor->putref_Font(noFont), E_UNEXPECTED);
    EXPECT_EQ(Font(), font);
    EXPECT_TRUE(EditUses(font));
    // One notification for the put and one for the set; the refused calls send none.
    EXPECT_EQ(properties.Take(), (Log{"changed -512", "changed -512"}));
}

TEST_F(ScriptEditor, SavesItsLookButNotItsText)
{
    Edit().SetText(L"script");
    editor->put_BorderVisible(VARIANT_FALSE);
    editor->put_BackColor(0x123456);
    // Changes the control's own font through the object it hands out, so the saved state must
    // include changes made that way.
    Put(Font().Get(), L"Name", L"Liberation Mono");
    const std::string saved = SavedBytes(editor.Get());
    // These bytes hold the border, the background and the text colour, in the order in which the
    // property bag lists them below. 0x123456 is stored with its low byte first, as 56341200.
    EXPECT_EQ(saved.substr(12, 16), Hex("0B00 0000  1300 56341200  1300 08000080"));

    const Container copy(top.Window(), CLSID_SimpleScriptEditor, Moved(Place, 0, 300), ItemMode::Run,
                         StreamOf(saved).Get());
    const WindowRef edit = GetWindow(copy.ControlWindow(), GW_CHILD);
    // Saving the loaded copy must give the same bytes, so nothing is lost or altered on the way.
    EXPECT_EQ(SavedBytes(copy.Control<IUnknown>().Get()), saved);
    EXPECT_EQ(PixelAt(copy.HostWindow(), {0, 0}), 0x123456U);
    EXPECT_EQ(edit.Text(), L"");

    const auto bag = MakeObject<PropertyBag>();
    EXPECT_EQ(Query<IPersistPropertyBag>(editor)->Save(bag.Get(), TRUE, TRUE), S_OK);
    EXPECT_EQ(bag->Names(),
              (std::vector<std::wstring>{L"_cx", L"_cy", L"BorderVisible", L"BackColor", L"ForeColor", L"Font"}));
    EXPECT_EQ(PropertyPagesOf(editor.Get()),
              (std::vector{CLSID_PropPageSimpleScriptEditor, StockColorPage, StockFontPage}));
}

TEST_F(ScriptEditor, DrawsAPlaceholderOnlyWithoutAWindow)
{
    const ClientCanvas screen(nullptr);
    const OffScreenCanvas canvas(screen, Place);
    canvas.Fill(Place, 0x0000FF);
    OleDraw(editor.Get(), DVASPECT_CONTENT, canvas, &Place);
    // The colour filled in before is still there, so with a window the control draws nothing.
    // After deactivation the same call leaves a black corner.
    EXPECT_EQ(GetPixel(canvas, Place.left, Place.top), 0x0000FFU);
    container.Deactivate();
    OleDraw(editor.Get(), DVASPECT_CONTENT, canvas, &Place);
    EXPECT_EQ(GetPixel(canvas, Place.left, Place.top), 0U);
}

TEST_F(ScriptEditor, WorksInTheSystemsContainer)
{
    const SystemContainer system(top.Window(), ClassIdOf(L"QvForms.SimpleScriptEditor"), Moved(Place, 0, 300));
    ASSERT_TRUE(system.Control());
    EventSpy events(system.Control().Get());
    Click(system.ControlWindow(), Inside);
    TypeText("a");
    EXPECT_EQ(events.Take(), Log{"ModifiedStateChanged(-1)"});
}

TEST_F(ScriptEditor, ShowsItsAboutBoxUntilOkIsPressed)
{
    // The box waits for OK inside About, so the key press has to be set up before the call. The
    // function tells by its result whether the box was there.
    const Script user{[] {
        const HWND box = FindTopLevel("About Simple Script Editor");
        if (box)
            PressKeys({VK_RETURN});
        return box != nullptr;
    }};
    EXPECT_EQ(editor->About(), S_OK);
}

TEST_F(ScriptEditor, ItsPageSetsTheBorderOfOneEditor)
{
    const TopWindow frame;
    {
        PageSpy site(CLSID_PropPageSimpleScriptEditor, frame.Window(), {editor.Get()});
        EXPECT_EQ(site.Page()->IsPageDirty(), S_FALSE);
        Click(GetDlgItem(site.Dialog(), BorderBox), {5, 5});
        EXPECT_EQ(site.Take(), Log{"dirty"});
        // A click on the page marks it dirty and no more; the editor changes on Apply.
        EXPECT_TRUE(HasBorder());
        EXPECT_EQ(site.Page()->Apply(), S_OK);
        EXPECT_FALSE(HasBorder());
        EXPECT_EQ(site.Page()->IsPageDirty(), S_FALSE);
    }
    const auto second = CreateObject(CLSID_SimpleScriptEditor);
    const PageSpy site(CLSID_PropPageSimpleScriptEditor, frame.Window(), {editor.Get(), second.Get()});
    // With two editors the page offers no border to set, and applying it is an error.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(site.Dialog(), BorderBox)));
    EXPECT_EQ(site.Page()->Apply(), E_UNEXPECTED);
}

// A frame may apply a page that it has not activated. The page then has nothing to put, but still no
// object of another kind to put it on.
TEST_F(ScriptEditor, ItsPageRefusesAnotherObjectAlsoWithoutItsDialog)
{
    const auto page = CreateObject<IPropertyPage>(CLSID_PropPageSimpleScriptEditor);
    const auto font = CreateDefaultFont();
    const std::pair<IUnknown*, HRESULT> cases[] = {{font.Get(), E_UNEXPECTED}, {editor.Get(), S_OK}};
    // Bound by value, because SetObjects needs the address of a pointer that is not const.
    for (auto [object, expected] : cases)
    {
        // SetObjects accepts the font as well; it is Apply that refuses it.
        ASSERT_EQ(page->SetObjects(1, &object), S_OK);
        EXPECT_EQ(page->Apply(), expected);
    }
    EXPECT_TRUE(HasBorder());
}

} // namespace
} // namespace qv::test
