#include "examples/designer/sample_form.h"

#include "platform/com/dispatch.h"

#include <initializer_list>
#include <utility>

using namespace qv;

namespace designer
{
namespace
{

struct Handler
{
    const wchar_t* source;
    const wchar_t* event;
    const wchar_t* body;
};

constexpr Handler Handlers[] = {
    {L"Form", L"Load",
     L"\tFor Each choice In Array(\"Coffee\", \"Tea\", \"Cocoa\")\r\n"
     L"\t\tDrink.AddItem choice\r\n"
     L"\tNext\r\n"
     L"\tDrink.Text = \"Coffee\"\r\n"
     L"\tOrder_Click"},
    {L"Order", L"Click",
     L"\twhat = Cups.Value & \" x \" & Drink.Text\r\n"
     L"\tIf Large.Value = 1 Then what = what & \", large\"\r\n"
     L"\tIf Milk.Value = 1 Then what = what & \", milk\"\r\n"
     L"\tIf Sugar.Value > 0 Then what = what & \", \" & Sugar.Value & \" sugar\"\r\n"
     L"\tcount = count + 1\r\n"
     L"\tOrders.AddItem count & \". \" & Guest.Text & \": \" & what"},
    {L"Cups", L"Change", L"\tCupsLabel.Text = \"Cups: \" & Cups.Value"},
    {L"Sugar", L"Change", L"\tSugarLabel.Text = \"Sugar: \" & Sugar.Value"},
    {L"Small", L"Click", L"\tSmall.Value = 1 : Large.Value = 0"},
    {L"Large", L"Click", L"\tSmall.Value = 0 : Large.Value = 1"},
};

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
    RequireOk(script->put_Text(Bstr(L"Dim count").Get()));
    for (const auto& [source, event, body] : Handlers)
        RequireOk(script->AddEventHandlerEx(Bstr(source).Get(), Bstr(event).Get(), nullptr, Bstr(body).Get()));
    RequireOk(script->EditLine(0));
}

} // namespace designer
