/*
 * Checks how items are named, placed, selected and described through the editor's automation
 * methods. Each test starts with the same three loaded items and no pending events, makes its
 * calls, and then compares error codes, events, windows or a saved file. ControlAt and DetailsOf
 * count from 0 in tab order, while the tab numbers and collection indexes of the interface count
 * from 1.
 */
#include "forms/foundation/script_control.h"
#include "tests/forms/editor/editor_fixture.h"

namespace qv::test
{
namespace
{

class ItemAutomation : public EditorFixture
{
protected:
    ItemAutomation()
    {
        Load({.items = {{L"One", CLSID_Fixture, {10, 10, 50, 40}, L"first"},
                        {L"Two", CLSID_LabelFixture, {60, 10, 100, 40}},
                        {L"Three", CLSID_Fixture, {260, 10, 300, 40}}}});
        // Loading may leave entries behind, and the tests compare the whole log.
        events.Take();
    }

    ComPtr<IFormEditorItemDetails> DetailsOf(size_t index) const
    {
        ComPtr<IFormEditorItemDetails> details;
        RequireOk(editor->GetItemDetails(ControlAt(index).Get(), details.Put()));
        return details;
    }
};

TEST_F(ItemAutomation, NamesMustBeValidAndFree)
{
    const ComPtr<IDispatch> item = ControlAt(0);
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length, so the name with the embedded null arrives as three
    // characters. "two" is refused because it differs from the second item's name only in case.
    for (const std::wstring_view name : {L""sv, L"1st"sv, L"a b"sv, L"FORM"sv, L"two"sv, L"a\0b"sv})
        EXPECT_EQ(editor->SetItemName(item.Get(), Bstr(name).Get()), E_INVALIDARG) << std::wstring(name);
    EXPECT_EQ(editor->SetItemTag(item.Get(), Bstr(L"a\0b"sv).Get()), E_INVALIDARG);
    EXPECT_EQ(State(), StateChanged(Idle, 3, 0));

    // An item does not clash with its own name, so changing only the case is allowed.
    EXPECT_EQ(editor->SetItemName(item.Get(), Bstr(L"ONE").Get()), S_OK);
    EXPECT_EQ(editor->SetItemTag(item.Get(), nullptr), S_OK);
    // Two edits give one entry, since the first already brought the state to Edited.
    EXPECT_EQ(events.Take(), Log{StateChanged(Edited, 3, 0)});
    EXPECT_EQ(Saved().items[0].name, L"ONE");
    EXPECT_EQ(Saved().items[0].tag, L"");
}

TEST_F(ItemAutomation, PositionsMustFitTheFormAndTheList)
{
    const ComPtr<IDispatch> item = ControlAt(2);
    // Sizes below 10 are refused, and so are tab numbers outside 1 to 3. The form is 300 wide: 291
    // + 10 = 301 is too far, while 3 + 297 = 300 below still fits. In the last two rows the sum of
    // position and size exceeds a LONG.
    const LONG refused[][5] = {{0, 0, 9, 10, 1},         {0, 0, 10, 9, 1},        {291, 0, 10, 10, 1},
                               {-1, 0, 10, 10, 1},       {0, 0, 10, 10, 0},       {0, 0, 10, 10, 4},
                               {LONG_MAX, 0, 20, 10, 1}, {0, 10, 10, LONG_MAX, 1}};
    for (const auto& [left, top, width, height, number] : refused)
        EXPECT_EQ(editor->SetItemPosition(item.Get(), left, top, width, height, number), E_INVALIDARG) << left;
    // The null item is reported ahead of the numbers, which would be refused as well.
    EXPECT_EQ(editor->SetItemPosition(nullptr, 0, 0, 0, 0, 0), E_POINTER);
    EXPECT_EQ(editor->SetItemPosition(editor.Get(), 0, 0, 10, 10, 1), E_INVALIDARG);
    EXPECT_EQ(State(), StateChanged(Idle, 3, 0));

    editor->SelectItem(item.Get(), VARIANT_FALSE);
    EXPECT_EQ(editor->SetItemPosition(item.Get(), 3, 5, 297, 195, 1), S_OK);
    // Tab number 1 puts the third item at index 0, and its selection frame has to follow it there.
    EXPECT_EQ(ItemRects()[0], (RECT{3, 5, 300, 200}));
    EXPECT_EQ(FramedRects(), Rects{ItemRects()[0]});
    EXPECT_EQ(SavedNames(), (Names{L"Three", L"One", L"Two"}));
}

TEST_F(ItemAutomation, SelectionChangesAreNoEdits)
{
    editor->SelectItem(ControlAt(0).Get(), VARIANT_FALSE);
    DetailsOf(2)->put_Selected(VARIANT_TRUE);
    ComPtr<IFormEditorItemCollection> selected;
    ASSERT_EQ(editor->get_SelectedItems(selected.Put()), S_OK);

    // VARIANT_FALSE replaces the selection, so the count drops from 2 to 1, whereas put_Selected
    // above added to it.
    editor->SelectItem(ControlAt(1).Get(), VARIANT_FALSE);
    EXPECT_TRUE(GetNumber(DetailsOf(1).Get(), L"Selected"));
    DetailsOf(1)->put_Selected(VARIANT_FALSE);
    // With no item selected, the frame is around the form itself.
    EXPECT_EQ(FramedRects(), Rects{FormWindow().ClientRect()});
    EXPECT_EQ(events.Take(), (Log{StateChanged(Idle, 3, 1), StateChanged(Idle, 3, 2), StateChanged(Idle, 3, 1),
                                  StateChanged(Idle, 3, 0)}));

    ComPtr<IDispatch> element;
    // The collection still holds the two items that were selected when it was fetched.
    EXPECT_EQ(ElementsOf(selected.Get()), (std::vector{ControlAt(0), ControlAt(2)}));
    EXPECT_EQ(selected->get_Item(0, element.Put()), E_INVALIDARG);
    EXPECT_EQ(selected->get_Item(3, element.Put()), E_FAIL);
}

TEST_F(ItemAutomation, DetailsOutliveTheirItem)
{
    const auto details = DetailsOf(1);
    const ComPtr<IDispatch> item = ControlAt(1);
    EXPECT_EQ(GetText(details.Get(), L"ClassId"), GuidText(CLSID_LabelFixture));
    // The item is 40 wide, so a left of 261 would end at 301, past the form's edge.
    EXPECT_EQ(DetailsOf(2)->put_Left(261), E_FAIL);
    EXPECT_FALSE(GetNumber(details.Get(), L"Deleted"));

    editor->SelectItem(item.Get(), VARIANT_FALSE);
    editor->Delete();
    editor->Undo();

    Bstr name;
    // Undo does not revive the old object: its details stay deleted, and the editor no longer
    // knows the control as an item.
    EXPECT_TRUE(GetNumber(details.Get(), L"Deleted"));
    EXPECT_EQ(Get(details.Get(), L"Item").pdispVal, item.Get());
    EXPECT_EQ(details->get_Name(name.Put()), E_FAIL);
    EXPECT_EQ(editor->GetItemName(item.Get(), name.Put()), E_INVALIDARG);
    EXPECT_EQ(editor->GetItemName(item.Get(), nullptr), E_POINTER);
}

TEST_F(ItemAutomation, WithoutAWindowThereAreNoItems)
{
    // The control must be fetched first, because ControlAt finds it through its window.
    const ComPtr<IDispatch> item = ControlAt(0);
    container.Deactivate();
    Bstr name;
    EXPECT_EQ(GetNumber(Get(editor.Get(), L"Items").pdispVal, L"Count"), 0);
    EXPECT_EQ(editor->GetItemName(item.Get(), name.Put()), E_FAIL);
}

TEST_F(ItemAutomation, AScriptWalksTheItemsAndMovesOne)
{
    const ComPtr<IScriptControl> client = CreateScriptControl();
    ASSERT_EQ(client->AddObject(Bstr(L"Editor").Get(), editor.Get(), VARIANT_FALSE), S_OK);
    // After the loop `details` still refers to the last item, at {260, 10, 300, 40}. Its top
    // becomes 10 + 30 = 40 with the height kept, its right edge 260 + 25 = 285, and tab number 2
    // puts it at index 1.
    ASSERT_EQ(client->AddCode(Bstr(L"For Each item In Editor.Items\r\n"
                                   L"    Set details = Editor.GetItemDetails(item)\r\n"
                                   L"    seen = seen & details.TabNumber & details.Name & details.Tag & \" \"\r\n"
                                   L"Next\r\n"
                                   L"Editor.Items.Item(1).Text = seen\r\n"
                                   L"details.Top = details.Top + details.Height\r\n"
                                   L"details.Width = 25\r\n"
                                   L"details.TabNumber = 2\r\n")
                                  .Get()),
              S_OK);
    EXPECT_EQ(GetText(ControlAt(0).Get(), L"Text"), L"1Onefirst 2Two 3Three ");
    EXPECT_EQ(ItemRects()[1], (RECT{260, 40, 285, 70}));
}

} // namespace
} // namespace qv::test
