/*
 * Opens the property pages through a PageSpy, edits the controls of their real dialogs and calls
 * Apply, then reads the outcome back from the editor rather than from the page. A page turns dirty
 * when a field changes and stays so until Apply succeeds. The tests therefore look at three things
 * together: the result of Apply, the dirty flag, and the settings or item names that the editor
 * holds afterwards.
 */
#include "forms/editor/item_name_messages.h"
#include "forms/resources/resource.h"
#include "tests/forms/editor/editor_fixture.h"

#include <commctrl.h>

namespace qv::test
{
namespace
{

class EditorPages : public EditorFixture
{
protected:
    static WindowRef Field(const PageSpy& site, int id) { return GetDlgItem(site.Dialog(), id); }

    // The values come in the order of the name list, so {-1, 250, 200, -1, 8, 5} reads as border,
    // form width, form height, grid, grid width, grid height. A visible flag is -1, which is
    // VARIANT_TRUE as a number.
    std::vector<LONG> Settings() const
    {
        std::vector<LONG> values;
        for (const auto name :
             {L"BorderVisible", L"FormWidth", L"FormHeight", L"GridVisible", L"GridWidth", L"GridHeight"})
            values.push_back(GetNumber(editor.Get(), name));
        return values;
    }

    // As a member of the fixture it outlives the PageSpy objects, which are locals of the tests
    // and have their dialogs under it.
    const TopWindow pageParent{{450, 200}};
};

TEST_F(EditorPages, ExtendedRenamesTheItemOrStaysDirty)
{
    Load({.items = {{L"Other", CLSID_Fixture, {8, 8, 48, 48}}}});
    const auto control = Insert({64, 8, 104, 48});
    // Takes the name Host without making an item, so that a clash with an exposed object is tried
    // as well as one with an item.
    ASSERT_EQ(editor->Expose(Bstr(L"Host").Get(), control.Get()), S_OK);
    PageSpy site(CLSID_PropPageExtended, pageParent.Window(), {control.Get()});
    const WindowRef name = Field(site, IDC_ITEM_NAME);
    EXPECT_EQ(name.Text(), L"FixtureClass1");
    EXPECT_EQ(site.Page()->IsPageDirty(), S_FALSE);
    site.Take();

    // Empty, starting with a digit, then three names already taken: by the other item, by the form
    // and by the exposed object. The last three differ from the taken name in case only, because
    // names are compared without regard to case.
    for (const wchar_t* refused : {L"", L"1st", L"OTHER", L"form", L"host"})
    {
        name.SetText(refused);
        EXPECT_EQ(site.Page()->Apply(), E_UNEXPECTED) << refused;
        EXPECT_EQ(site.Page()->IsPageDirty(), S_OK);
    }
    // Five edits make one entry: the page reports only the step from clean to dirty, and the
    // failed calls of Apply never made it clean again.
    EXPECT_EQ(site.Take(), Log{"dirty"});
    EXPECT_EQ(SavedNames(), (Names{L"Other", L"FixtureClass1"}));

    // Its own name does not stand in its way.
    events.Take();
    name.SetText(L"FIXTURECLASS1");
    EXPECT_EQ(site.Page()->Apply(), S_OK);
    EXPECT_EQ(site.Page()->IsPageDirty(), S_FALSE);
    EXPECT_EQ(events.Take(), Log{});
    EXPECT_EQ(SavedNames(), (Names{L"Other", L"FIXTURECLASS1"}));
}

TEST_F(EditorPages, TheNameMessagesNeedARecordAndASelectedItem)
{
    AxFormEditor::CExtendedPropPageData data;
    data.name = L"Fine";
    Insert({8, 8, 48, 48});
    // An item is selected here but lParam is null. The second loop turns this round, with a record
    // but no selection, so each condition is tested by itself.
    for (const UINT message : {WM_APP + 1, WM_APP + 2})
        EXPECT_EQ(EditorWindow().Send(message), FALSE);

    ASSERT_EQ(editor->SelectNone(), S_OK);
    for (const UINT message : {WM_APP + 1, WM_APP + 2})
        EXPECT_EQ(EditorWindow().Send(message, 0, &data), FALSE);
    EXPECT_EQ(SavedNames(), Names{L"FixtureClass1"});
}

TEST_F(EditorPages, GeneralShowsAndPutsTheSixSettings)
{
    // Differs from the 8 that the grid height has otherwise, which shows that the page reads the
    // editor's values. Applying the untouched page must then put the same six values back.
    ASSERT_EQ(editor->put_GridHeight(5), S_OK);
    PageSpy site(CLSID_PropPageFormEditor, pageParent.Window(), {editor.Get()});
    EXPECT_EQ(site.Page()->IsPageDirty(), S_FALSE);
    EXPECT_EQ(site.Page()->Apply(), S_OK);
    EXPECT_EQ(Settings(), (std::vector<LONG>{-1, 250, 200, -1, 8, 5}));

    Click(Field(site, IDC_GRID_VISIBLE), {5, 5});
    // The point lies in the upper half of the spin control, the arrow that counts up, so the width
    // goes from 250 to 251.
    Click(Field(site, IDC_FORM_WIDTH_SPIN), {5, 3});
    Field(site, IDC_FORM_HEIGHT).SetText(L"120");
    Field(site, IDC_GRID_WIDTH).SetText(L"16");
    // UDM_GETRANGE has the upper limit in the low word and the lower limit in the high word, so
    // the range is 0 to 32767.
    EXPECT_EQ(Field(site, IDC_GRID_HEIGHT_SPIN).Send(UDM_GETRANGE), MAKELRESULT(32767, 0));
    EXPECT_EQ(site.Page()->Apply(), S_OK);
    EXPECT_EQ(Settings(), (std::vector<LONG>{-1, 251, 120, 0, 16, 5}));
}

TEST_F(EditorPages, GeneralStopsAtTheFirstValueThatIsRefusedOrNoNumber)
{
    PageSpy site(CLSID_PropPageFormEditor, pageParent.Window(), {editor.Get()});
    Click(Field(site, IDC_BORDER), {5, 5});
    Field(site, IDC_FORM_WIDTH).SetText(L"70000");
    Field(site, IDC_GRID_HEIGHT).SetText(L"4");
    EXPECT_EQ(site.Page()->Apply(), E_UNEXPECTED);
    // Apply puts the values one by one and takes nothing back: the border before the refused width
    // is already off, while the grid height after it is still 8 and not 4.
    EXPECT_EQ(Settings(), (std::vector<LONG>{0, 250, 200, -1, 8, 8}));

    Field(site, IDC_FORM_WIDTH).SetText(L"300");
    Field(site, IDC_FORM_HEIGHT).SetText(L"");
    Field(site, IDC_GRID_WIDTH).SetText(L"");
    EXPECT_EQ(site.Page()->Apply(), E_UNEXPECTED);
    // Two fields are empty, and the focus goes to the first of them, where Apply stopped. The
    // width of 300 came earlier and has been put.
    EXPECT_EQ(GetFocus(), Field(site, IDC_FORM_HEIGHT));
    EXPECT_EQ(site.Page()->IsPageDirty(), S_OK);
    EXPECT_EQ(Settings(), (std::vector<LONG>{0, 300, 200, -1, 8, 8}));
}

TEST_F(EditorPages, AreDisabledForObjectsThatTheyCannotEdit)
{
    const auto control = Insert({8, 8, 48, 48});
    // The first two cases pass an object of the right kind twice, so it is the count that disables
    // the page. In the third the count is right and the kind is wrong.
    const std::pair<CLSID, std::vector<IUnknown*>> cases[] = {{CLSID_PropPageExtended, {control.Get(), control.Get()}},
                                                              {CLSID_PropPageFormEditor, {editor.Get(), editor.Get()}},
                                                              {CLSID_PropPageFormEditor, {control.Get()}}};
    for (const auto& [page, objects] : cases)
    {
        const PageSpy site(page, pageParent.Window(), objects);
        // Static controls have the id -1, which may come back as 65535, hence the cast to SHORT.
        // They stay enabled while all other fields are disabled.
        for (const WindowRef field : ChildrenOf(site.Dialog()))
            EXPECT_EQ(IsWindowEnabled(field) != FALSE, static_cast<SHORT>(GetDlgCtrlID(field)) == -1);
        EXPECT_EQ(site.Page()->Apply(), E_UNEXPECTED);
    }
}

} // namespace
} // namespace qv::test
