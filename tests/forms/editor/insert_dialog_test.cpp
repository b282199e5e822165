/*
 * Opens the editor's insert dialog, plays scripted user steps in it, and checks the rows it lists
 * and the ProgID it hands back. Chosen joins the two: it sets up the steps, makes the blocking
 * call and turns the result into an optional string.
 */
#include "forms/resources/resource.h"
#include "platform/com/registrar.h"
#include "tests/forms/editor/editor_fixture.h"
#include "tests/support/user_steps.h"

#include <algorithm>

namespace qv::test
{
namespace
{

class InsertDialog : public EditorFixture
{
protected:
    std::optional<std::wstring> Chosen(std::initializer_list<Script::Step> steps) const
    {
        // The steps must be in place before the call, which returns only once they have closed the
        // dialog.
        const Script user(steps);
        Bstr progId;
        EXPECT_EQ(editor->ShowInsertDialog(progId.Put()), S_OK);
        // Null stands for a cancelled dialog; OK with no row selected gives an empty string
        // instead.
        return progId.Get() ? std::optional<std::wstring>(progId.Text()) : std::nullopt;
    }
};

TEST_F(InsertDialog, ListsEachNamedControlOnceInAlphabeticalOrder)
{
    constexpr auto classes = L"HKCR { NoRemove CLSID {"
                             L" ForceRemove '{3F7A1CF1-62B8-4E0D-A4C9-D85E17F3B026}' = s 'fixture by hand'"
                             L"   { Control ProgID = s 'QvTest.ByHand' }"
                             L" ForceRemove '{3F7A1CF2-62B8-4E0D-A4C9-D85E17F3B026}' = s 'Fixture without ProgID'"
                             L"   { Control } } }";
    ASSERT_EQ(RunRegistryScript(classes, {}, Registration::Add), S_OK);
    Log rows;
    const auto readRows = [&] {
        const WindowRef list = GetDlgItem(OpenDialog(), IDC_INSERTABLE_ITEMS);
        // rows.size() is the next index to ask for, and past the last row the list box answers
        // LB_ERR.
        for (char text[256]; list.Send(LB_GETTEXT, rows.size(), +text) != LB_ERR;)
            rows.emplace_back(text);
        EXPECT_EQ(list.Send(LB_GETCURSEL), LB_ERR);
        EXPECT_EQ(list.Send(LB_GETHORIZONTALEXTENT), 512);
    };
    Chosen({OnceInDialog(readRows), ClickInDialog("Cancel")});
    ASSERT_EQ(RunRegistryScript(classes, {}, Registration::Remove), S_OK);

    // Other controls on the machine are dropped, but "Fixture without ProgID" would stay, so its
    // absence below shows that it was not listed.
    std::erase_if(rows, [](const std::string& row) {
        return row.find("ixture") == std::string::npos && row.find("FormEditor") == std::string::npos;
    });
    // The order ignores case: "fixture by hand" precedes "Fixture Class" because b comes before c.
    EXPECT_EQ(rows, (Log{"fixture by hand", "Fixture Class", "FormEditor Class", "InvisibleFixture Class",
                         "LabelFixture Class"}));
}

TEST_F(InsertDialog, GivesTheChoiceAndInsertsNothingItself)
{
    EXPECT_EQ(Chosen({ClickInsertable("LabelFixture Class", true)}), L"QvFixture.LabelFixture.1");
    EXPECT_EQ(Chosen({ClickInDialog("OK")}), L"");
    EXPECT_EQ(Chosen({ClickInsertable("Fixture Class"), OnceInDialog([] { PressKeys({VK_ESCAPE}); })}), std::nullopt);
    EXPECT_EQ(editor->ShowInsertDialog(nullptr), E_POINTER);
    EXPECT_EQ(events.Take(), Log{});

    container.Deactivate();
    EXPECT_EQ(editor->ShowInsertDialog(Bstr().Put()), E_FAIL);
}

} // namespace
} // namespace qv::test
