/*
 * Plays a designer's whole session with mouse, menus and keys: a form is built in the editor,
 * given a script, saved, and run in the viewer. The fixture's helpers either act at once or return
 * steps, which InContextMenu hands to a Script that acts while menus and dialogs are open. The
 * test is one chain, in which each stage works on what the stage before left on screen, in the
 * caret's position or in the file.
 */
#include "tests/support/spies.h"
#include "tests/support/user_steps.h"
#include "tests/system/host.h"

#include <commctrl.h>

namespace qv::test
{
namespace
{

class Journey : public testing::Test, protected Host
{
protected:
    void InContextMenu(POINT point, std::initializer_list<Script::Step> steps) const
    {
        // The script exists before the click and outlives it, so that its steps can serve the menu
        // and dialogs that the click brings up.
        const Script user(steps);
        Click(EditedForm(), point, Button::Right);
    }

    // The control arrives in the form's corner, selected.
    void InsertAndDrag(const std::string& name, POINT corner) const
    {
        InContextMenu({250, 180}, {ChooseEntry("&Insert ActiveX..."), ClickInsertable(name), ClickInDialog("OK")});
        // Held 20 pixels inside its corner, the control lands with that corner at the target: for
        // {160, 80} the mouse goes from (20, 20) to (180, 100).
        Drag(EditedForm(), {20, 20}, {corner.x + 20, corner.y + 20});
    }

    static WindowRef Tabs() { return FindDescendant(OpenDialog(), WC_TABCONTROLA); }
    static WindowRef PropertyList() { return FindDescendant(OpenDialog(), "ListBox"); }

    static Script::Step ClickProperty(DISPID property)
    {
        return OnceInDialog([=] {
            // The search gets the DISPID itself where a text pointer would go, so it needs a list
            // without strings, which matches item data. The -1 starts it at the first row.
            ClickCenter(PropertyList(), RowRect(PropertyList(), PropertyList().Send(LB_FINDSTRING, -1, property)));
        });
    }

    static Script::Step OpenExtendedPage()
    {
        return OnceInDialog([] {
            RECT tab{};
            TabCtrl_GetItemRect(Tabs(), TabCtrl_GetItemCount(Tabs()) - 1, &tab);
            ClickCenter(Tabs(), tab);
        });
    }

    static Script::Step TypeOver(std::string text)
    {
        return OnceInDialog([=] {
            PressKeys({VK_END});
            // Selects back to the start of the line, so that the typed text replaces the old
            // value.
            PressKeys({VK_SHIFT, VK_HOME});
            TypeText(text);
        });
    }

    bool ScriptIsValid() const
    {
        // An invalid script is an answer, not a failed call: RequireOk lets it pass and the flag
        // tells.
        VARIANT_BOOL valid = VARIANT_FALSE;
        RequireOk(editor->ValidateScript(&valid));
        return valid;
    }
};

TEST_F(Journey, AFormThatWasDesignedByHandRunsInTheViewer)
{
    constexpr POINT onButton{64 + 25, 16 + 25};
    constexpr POINT onLabel{160 + 45, 80 + 45};
    ASSERT_EQ(editor->NewEx(300, 200, 0xC0FFC0, 0), S_OK);
    // The label goes in first, which makes it items[0] below.
    InsertAndDrag("QvLabel", {160, 80});
    InsertAndDrag("QvButton", {64, 16});

    // The button gets its caption from the generic page, and its name from the editor's own.
    const Script::Step valueEditorOpens = [] { return GetFocus() && GetAncestor(GetFocus(), GA_ROOT) != OpenDialog(); };
    const Script::Step valueEditorCloses = [] { return GetAncestor(GetFocus(), GA_ROOT) == OpenDialog(); };
    InContextMenu(onButton, {ChooseEntry("P&roperties..."), ClickProperty(DISPID_TEXT), ClickProperty(DISPID_TEXT),
                             valueEditorOpens, TypeOver("Paint"), OnceInDialog([] {
                                 // A click on the tabs takes the focus from the value editor,
                                 // which ends the edit.
                                 Click(Tabs(), {200, 5});
                             }),
                             valueEditorCloses, OpenExtendedPage(), ClickInDialog("Edit"), TypeOver("Painter"),
                             ClickInDialog("OK")});

    // The caret is left on the line above the handler. The user forgets a quotation mark, and is shown where.
    InContextMenu(onButton, {ChooseEntry("&Events"), ChooseEntry("Click")});
    PressKeys({VK_DOWN});
    PressKeys({VK_END});
    TypeText("\rQvLabel1.Text = Painter.Text & \"ed\rQvLabel1.BackColor = 255");
    EXPECT_FALSE(ScriptIsValid());
    // Typing ended on the BackColor line. The quotation mark mends the script only if the failed
    // check moved the caret to the faulty line.
    PressKeys({VK_END});
    TypeText("\"");
    EXPECT_TRUE(ScriptIsValid());

    const Bstr file(folder / L"journey.qvf");
    ASSERT_EQ(editor->SaveToFile(file.Get()), S_OK);
    ASSERT_EQ(viewer->LoadFromFile(file.Get()), S_OK);
    const auto items = ElementsOf(Get(viewer.Get(), L"Items").pdispVal);
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(PixelAt(RunningForm(), onLabel), 0xC0FFC0U);

    Click(RunningForm(), onButton);
    // The caption "Paint" and the script's "ed" together.
    EXPECT_EQ(GetText(items[0].Get(), L"Text"), L"Painted");
    EXPECT_EQ(PixelAt(RunningForm(), onLabel), RGB(255, 0, 0));
    // The viewer runs its own copy from the file, so the edited form keeps its colour.
    EXPECT_EQ(PixelAt(EditedForm(), onLabel), 0xC0FFC0U);
}

} // namespace
} // namespace qv::test
