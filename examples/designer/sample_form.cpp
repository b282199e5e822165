#include "examples/designer/sample_form.h"

#include "platform/com/dispatch.h"

#include <initializer_list>
#include <utility>

using namespace qv;

namespace designer
{
namespace
{

constexpr wchar_t SampleScript[] = L"Sub Form_Load()\r\n"
                                   L"    Drink.AddItem \"Coffee\"\r\n"
                                   L"    Drink.AddItem \"Tea\"\r\n"
                                   L"    Drink.AddItem \"Cocoa\"\r\n"
                                   L"    Drink.Text = \"Coffee\"\r\n"
                                   L"    Order_Click\r\n"
                                   L"End Sub\r\n"
                                   L"\r\n"
                                   L"Sub Order_Click()\r\n"
                                   L"    what = Cups.Value & \" x \" & Drink.Text\r\n"
                                   L"    If Large.Value = 1 Then what = what & \", large\"\r\n"
                                   L"    If Milk.Value = 1 Then what = what & \", milk\"\r\n"
                                   L"    If Sugar.Value > 0 Then what = what & \", \" & Sugar.Value & \" sugar\"\r\n"
                                   L"    count = count + 1\r\n"
                                   L"    Orders.AddItem count & \". \" & Guest.Text & \": \" & what\r\n"
                                   L"End Sub\r\n"
                                   L"\r\n"
                                   L"Sub Cups_Change()\r\n"
                                   L"    CupsLabel.Text = \"Cups: \" & Cups.Value\r\n"
                                   L"End Sub\r\n"
                                   L"\r\n"
                                   L"Sub Sugar_Change()\r\n"
                                   L"    SugarLabel.Text = \"Sugar: \" & Sugar.Value\r\n"
                                   L"End Sub\r\n"
                                   L"\r\n"
                                   L"Sub Small_Click()\r\n"
                                   L"    Small.Value = 1 : Large.Value = 0\r\n"
                                   L"End Sub\r\n"
                                   L"\r\n"
                                   L"Sub Large_Click()\r\n"
                                   L"    Small.Value = 0 : Large.Value = 1\r\n"
                                   L"End Sub\r\n"
                                   L"\r\n"
                                   L"Dim count\r\n";

struct Place
{
    LONG left;
    LONG top;
    LONG width;
    LONG height;
};

void AddItem(IFormEditor2& editor, const std::wstring& kind, const wchar_t* name, Place place,
             std::initializer_list<std::pair<const wchar_t*, Variant>> properties = {})
{
    ComPtr<IDispatch> item;
    RequireOk(editor.InsertEx(Bstr(L"QvControlPack.Qv" + kind).Get(), place.left, place.top, place.width, place.height,
                              item.Put()));
    RequireOk(editor.SetItemName(item.Get(), Bstr(name).Get()));
    for (auto [property, value] : properties)
    {
        DISPID id = DISPID_UNKNOWN;
        RequireOk(item->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&property), 1, LOCALE_USER_DEFAULT, &id));
        RequireOk(PutProperty(item.Get(), id, value));
    }
}

ComPtr<IDispatch> IconPicture()
{
    PICTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_ICON;
    description.icon.hicon = CopyIcon(LoadIconA(nullptr, IDI_INFORMATION));
    ComPtr<IDispatch> picture;
    RequireOk(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.PutVoid()));
    return picture;
}

} // namespace

void BuildSampleForm(IFormEditor2& editor)
{
    RequireOk(editor.NewEx(376, 296, 0x80000000 | COLOR_BTNFACE, 0x80000000 | COLOR_BTNTEXT));

    // The order of insertion is the tab order.
    AddItem(editor, L"Picture", L"Logo", {16, 8, 40, 40}, {{L"Picture", IconPicture().Get()}});
    AddItem(editor, L"Label", L"Title", {64, 16, 296, 24},
            {{L"Text", L"What can we get you?"}, {L"CenterVertically", true}});
    AddItem(editor, L"ComboBox", L"Drink", {16, 56, 128, 24});
    AddItem(editor, L"RadioButton", L"Small", {16, 88, 64, 24}, {{L"Text", L"Small"}, {L"Value", 1}});
    AddItem(editor, L"RadioButton", L"Large", {80, 88, 64, 24}, {{L"Text", L"Large"}});
    AddItem(editor, L"CheckBox", L"Milk", {16, 120, 128, 24}, {{L"Text", L"With milk"}, {L"Value", 1}});
    AddItem(editor, L"Label", L"CupsLabel", {160, 56, 112, 16}, {{L"Text", L"Cups: 2"}});
    AddItem(editor, L"HorzScrollBar", L"Cups", {160, 72, 112, 16}, {{L"Min", 1}, {L"Max", 6}, {L"Value", 2}});
    AddItem(editor, L"Label", L"SugarLabel", {288, 56, 56, 16}, {{L"Text", L"Sugar: 0"}});
    AddItem(editor, L"VertScrollBar", L"Sugar", {344, 56, 16, 88}, {{L"Max", 4}});
    AddItem(editor, L"TextBox", L"Guest", {160, 120, 112, 24}, {{L"Text", L"Ada"}});
    AddItem(editor, L"ListBox", L"Orders", {16, 160, 344, 88});
    AddItem(editor, L"Button", L"Order", {272, 256, 88, 24}, {{L"Text", L"Order"}});

    ComPtr<IScript2> script;
    RequireOk(editor.get_Script(script.Put()));
    RequireOk(script->put_Text(Bstr(SampleScript).Get()));
}

} // namespace designer
