/*
 * Checks the client site of an inserted item from both of its ends. The tests put and get
 * properties by name on the site's IDispatch, directly or from VBScript, and the item's control
 * then reports through Ambient what it reads under the matching DISPID, so both routes must lead
 * to one stored value. The rest covers the starting values, the separation of one site from
 * another, and the identity of the extended control.
 */
#include "forms/foundation/script_control.h"
#include "tests/forms/editor/editor_fixture.h"

namespace qv::test
{
namespace
{

// The site in which the editor holds an item, as the item's control sees it.
class ItemSite : public EditorFixture
{
protected:
    // Returns the bare LONG without looking at the variant's type. A true boolean therefore
    // arrives as -1, and a colour with its high bit set is negative until it is cast to ULONG.
    LONG Ambient(DISPID id) const { return Call(control.Get(), L"Ambient", {id}).lVal; }

    // The three members are initialised in this order, each from the one before: the control gives
    // its site, and the site gives its IDispatch. Reordering them would read a pointer that is not
    // yet set.
    const ComPtr<IDispatch> control = Insert({8, 8, 48, 48});
    const ComPtr<IOleClientSite> site = [this] {
        ComPtr<IOleClientSite> site;
        RequireOk(RequireInterface<IOleObject>(control)->GetClientSite(site.Put()));
        return site;
    }();
    const ComPtr<IDispatch> ambient = RequireInterface<IDispatch>(site);
};

TEST_F(ItemSite, AmbientPropertiesAreReadAndSetByName)
{
    UINT count = 0;
    ASSERT_EQ(ambient->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1U);
    EXPECT_EQ(IdOf(ambient.Get(), L"BackColor"), -701);
    EXPECT_EQ(IdOf(ambient.Get(), L"UserMode"), -709);

    // The form's colours, typed as OLE_COLOR; the editor runs its items in design mode.
    const Variant back = Get(ambient.Get(), L"BackColor");
    EXPECT_EQ(back.vt, VT_UI4);
    // The high byte 0x80 marks an OLE_COLOR as a system colour index, here 15, and 18 below,
    // rather than an RGB value.
    EXPECT_EQ(back.ulVal, 0x8000000FU);
    EXPECT_EQ(Get(ambient.Get(), L"ForeColor").ulVal, 0x80000012U);
    const Variant userMode = Get(ambient.Get(), L"UserMode");
    EXPECT_EQ(userMode.vt, VT_BOOL);
    EXPECT_EQ(userMode.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Get(ambient.Get(), L"AllowWindowlessActivation").boolVal, VARIANT_FALSE);

    EXPECT_EQ(Put(ambient.Get(), L"BackColor", 0x00FF00UL), S_OK);
    EXPECT_EQ(Put(ambient.Get(), L"ForeColor", 0x80000008UL), S_OK);
    EXPECT_EQ(Put(ambient.Get(), L"UserMode", true), S_OK);
    // The put is visible by name and also by DISPID from inside the control.
    EXPECT_EQ(Get(ambient.Get(), L"BackColor").ulVal, 0x00FF00U);
    EXPECT_EQ(Ambient(DISPID_AMBIENT_BACKCOLOR), 0x00FF00);
    EXPECT_EQ(static_cast<ULONG>(Ambient(DISPID_AMBIENT_FORECOLOR)), 0x80000008U);
    EXPECT_EQ(Ambient(DISPID_AMBIENT_USERMODE), -1);

    // IdOf turns a failed name lookup into an exception, so an unknown name does not come back as
    // an id.
    EXPECT_THROW(IdOf(ambient.Get(), L"NoSuchProperty"), std::exception);
}

// The site has no HTML hosting, but it keeps what a host says of it and gives it back.
TEST_F(ItemSite, TheHtmlHostingPropertiesAreKeptAsPut)
{
    // SysStringLen returns 0 for a null BSTR too, so either form of an empty string passes.
    const Variant path = Get(ambient.Get(), L"OptionKeyPath");
    EXPECT_TRUE(path.vt == VT_BSTR && SysStringLen(path.bstrVal) == 0);
    // The type decides which union member may be read. VT_BOOL fills only 16 bits, so comparing
    // ulVal for it would take in bytes that are not part of the value.
    const auto same = [](const Variant& value, const Variant& expected) {
        return value.vt == expected.vt &&
               (value.vt == VT_BOOL ? value.boolVal == expected.boolVal : value.ulVal == expected.ulVal);
    };
    const struct
    {
        const wchar_t* name;
        DISPID id;
        Variant first;
        Variant put;
    } properties[] = {
        {L"DocHostFlags", 2, 4UL, 0x00240004UL},
        {L"DocHostDoubleClickFlags", 3, 0UL, 1UL},
        {L"AllowContextMenu", 4, true, false},
        {L"AllowShowUI", 5, false, true},
    };
    for (const auto& property : properties)
    {
        SCOPED_TRACE(testing::Message() << property.name);
        EXPECT_EQ(IdOf(ambient.Get(), property.name), property.id);
        EXPECT_TRUE(same(Get(ambient.Get(), property.name), property.first));
        ASSERT_EQ(Put(ambient.Get(), property.name, property.put), S_OK);
        EXPECT_TRUE(same(Get(ambient.Get(), property.name), property.put));
    }
    EXPECT_EQ(Put(ambient.Get(), L"OptionKeyPath", L"Software\\Quillon\\Options"), S_OK);
    EXPECT_STREQ(Get(ambient.Get(), L"OptionKeyPath").bstrVal, L"Software\\Quillon\\Options");
    EXPECT_EQ(IdOf(ambient.Get(), L"OptionKeyPath"), 6);

    // What one site keeps is its own.
    const ComPtr<IDispatch> other = RequireInterface<IDispatch>([this] {
        // The second item is inserted after the first site's values were changed, so it would show
        // them if they were shared.
        ComPtr<IOleClientSite> site;
        RequireOk(RequireInterface<IOleObject>(Insert({64, 8, 96, 48}))->GetClientSite(site.Put()));
        return site;
    }());
    // On the first site this is now false, and DocHostFlags is 0x00240004.
    EXPECT_EQ(Get(other.Get(), L"AllowContextMenu").boolVal, VARIANT_TRUE);
    EXPECT_EQ(Get(other.Get(), L"DocHostFlags").ulVal, 4U);
}

TEST_F(ItemSite, AScriptReadsAndSetsTheAmbientProperties)
{
    const ComPtr<IScriptControl> script = CreateScriptControl();
    // VARIANT_FALSE keeps the object's members out of the global namespace, so the script has to
    // write the Site prefix.
    ASSERT_EQ(script->AddObject(Bstr(L"Site").Get(), ambient.Get(), VARIANT_FALSE), S_OK);
    // AddCode runs statements outside procedures at once, so the results can be checked right
    // after it.
    ASSERT_EQ(script->AddCode(Bstr(L"Site.BackColor = &HC0FFC0&\r\n"
                                   L"If Not Site.UserMode Then Site.UserMode = True\r\n"
                                   L"Site.ForeColor = Site.BackColor\r\n")
                                  .Get()),
              S_OK);
    EXPECT_EQ(Ambient(DISPID_AMBIENT_BACKCOLOR), 0xC0FFC0);
    EXPECT_EQ(Ambient(DISPID_AMBIENT_FORECOLOR), 0xC0FFC0);
    EXPECT_EQ(Ambient(DISPID_AMBIENT_USERMODE), -1);
}

TEST_F(ItemSite, TheExtendedControlIsTheControlItself)
{
    ComPtr<IDispatch> extended;
    ASSERT_EQ(RequireInterface<IOleControlSite>(site)->GetExtendedControl(extended.Put()), S_OK);
    // COM guarantees pointer identity only for IUnknown, so both sides are queried for it before
    // they are compared.
    EXPECT_EQ(Query<IUnknown>(extended), Query<IUnknown>(control));
    EXPECT_EQ(RequireInterface<IOleControlSite>(site)->GetExtendedControl(nullptr), E_POINTER);
}

} // namespace
} // namespace qv::test
