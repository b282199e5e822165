/*
 * Tests the control library as a whole: its window class, type information, use from a script and
 * clean release. The first test loads a copy of the DLL to watch the class come and go, and the
 * type tests follow a property's getter to the type it names. The last two go through the control
 * classes in turn, in a script host and in this process, where leftover GDI objects or references
 * would show.
 */
#include "forms/foundation/type_info.h"
#include "tests/controls/placed.h"
#include "tests/support/gauges.h"
#include "tests/support/system.h"

namespace qv::test
{
namespace
{

constexpr wchar_t Library[] = L"QvControlPack.dll";

TEST(ControlPack, HasItsButtonClassExactlyWhileItIsLoaded)
{
    const TempFolder folder;
    // A copy under another name is a module of its own, so freeing it really unloads it even if
    // the original is in use.
    ASSERT_TRUE(CopyFileW(BinaryPath(Library).c_str(), (folder / L"Copy.dll").c_str(), FALSE));
    const HMODULE library = LoadLibraryW((folder / L"Copy.dll").c_str());
    ASSERT_TRUE(library);
    EXPECT_TRUE(GetProcAddress(library, "DllMain"));
    EXPECT_TRUE(Bitmap(LoadBitmapA(library, MAKEINTRESOURCEA(1))));

    WNDCLASSA button{};
    EXPECT_TRUE(GetClassInfoA(library, "QvButton", &button));
    // Without this style the second press of a double click arrives as a plain button press, so it
    // can count as a click.
    EXPECT_EQ(button.style & CS_DBLCLKS, 0U);
    EXPECT_EQ(button.hbrBackground, nullptr);
    FreeLibrary(library);
    EXPECT_FALSE(GetClassInfoA(library, "QvButton", &button));
}

// The type that a property's getter gives, with pointers followed.
ComPtr<ITypeInfo> TypeOf(REFCLSID classId, const wchar_t* property)
{
    const auto control = CreateObject<IDispatch>(classId);
    ComPtr<ITypeInfo> members;
    UINT index = 0;
    RequireOk(control->GetTypeInfo(0, LOCALE_USER_DEFAULT, members.Put()));
    // Takes the first function with the property's id. The property must exist, and its getter
    // must come before its setters, which share that id.
    while (CFuncDescHolder(index, members.Get())->memid != IdOf(control.Get(), property))
        ++index;

    const CFuncDescHolder getter(index, members.Get());
    // Automation type information gives the property's type as the function's return type, not an
    // HRESULT.
    const TYPEDESC* type = &getter->elemdescFunc.tdesc;
    while (type->vt == VT_PTR)
        type = type->lptdesc;
    EXPECT_EQ(type->vt, VT_USERDEFINED) << property;
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(members->GetRefTypeInfo(type->hreftype, info.Put()), S_OK) << property;
    Require(info);
    return info;
}

TEST(ControlPack, DescribesItsPropertiesByTheTypesThatBrowsersKnow)
{
    // OLE_COLOR is known by this GUID, by which a property browser can offer a colour picker
    // instead of a plain number.
    EXPECT_EQ(CTypeAttrHolder(TypeOf(CLSID_CQvComboBox, L"FillColor").Get())->guid, GUID_COLOR);
    const std::tuple<const CLSID&, const wchar_t*, std::wstring, TYPEKIND> cases[] = {
        {CLSID_CQvLabel, L"Font", L"IFontDisp", TKIND_ALIAS},
        {CLSID_CQvLabel, L"TextAlign", L"qvcpTextAlign", TKIND_ENUM},
        {CLSID_CQvLabel, L"BorderStyle", L"qvcpBorderStyle", TKIND_ENUM},
        {CLSID_CQvPicture, L"Picture", L"IPictureDisp", TKIND_ALIAS},
        {CLSID_CQvPicture, L"PictureAlign", L"qvcpPictureAlign", TKIND_ENUM},
    };
    for (const auto& [classId, property, name, kind] : cases)
    {
        const ComPtr<ITypeInfo> type = TypeOf(classId, property);
        Bstr actual;
        type->GetDocumentation(MEMBERID_NIL, actual.Put(), nullptr, nullptr, nullptr);
        EXPECT_EQ(std::wstring(actual.Text()), name);
        EXPECT_EQ(CTypeAttrHolder(type.Get())->typekind, kind) << name;
    }
}

TEST(ControlPack, ServesAScriptInAnotherProgram)
{
    // The exit code tells where a failure lies: 1 for texts and fonts, 2 for sorting, 3 for scroll
    // bars. Only a script that gets to its end with the picture right gives 42, since falling
    // through gives 0. Raising Min to 30 has to pull Value up with it.
    EXPECT_EQ(RunVBScript(R"(
        For Each name In Split("Button CheckBox RadioButton Label TextBox")
            Set control = CreateObject("QvControlPack.Qv" & name)
            control.Text = name
            control.Font.Bold = True
            If control.Text <> name Or Not control.Font.Bold Then WScript.Quit 1
        Next
        For Each name In Split("ComboBox ListBox")
            Set control = CreateObject("QvControlPack.Qv" & name)
            control.Sorted = True
            If Not control.Sorted Then WScript.Quit 2
        Next
        For Each name In Split("HorzScrollBar VertScrollBar")
            Set control = CreateObject("QvControlPack.Qv" & name)
            control.Min = 30
            If control.Value <> 30 Then WScript.Quit 3
        Next
        Set control = CreateObject("QvControlPack.QvPicture.1")
        control.BorderStyle = 3
        control.BackColor = RGB(1, 2, 3)
        If control.BorderStyle = 3 And CLng(control.BackColor) = RGB(1, 2, 3) Then WScript.Quit 42
    )"),
              42U);
}

TEST(ControlPack, LeavesNothingBehind)
{
    const auto useAll = [] {
        for (const CLSID& id : {CLSID_CQvButton, CLSID_CQvCheckBox, CLSID_CQvComboBox, CLSID_CQvLabel, CLSID_CQvListBox,
                                CLSID_CQvPicture, CLSID_CQvTextBox})
        {
            // Destroyed at the end of each round, so nothing of a control should be left when the
            // next one is placed.
            const Placed<IDispatch> placed(id, {80, 30});
            SetFocus(placed.Window());
            EXPECT_EQ(placed.Put(L"BackColor", Green), S_OK);
            EXPECT_EQ(placed.Pixel(40, 12), Green) << GuidText(id);
        }
    };
    // The first pass creates whatever is made once and then kept. Only what the second pass adds
    // counts as a leak.
    useAll();
    const int before = GdiObjectCount();
    useAll();
    EXPECT_EQ(GdiObjectCount(), before);
    EXPECT_TRUE(CanUnload(Library));
}

} // namespace
} // namespace qv::test
