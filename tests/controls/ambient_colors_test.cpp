#include "platform/site/client_site.h"
#include "tests/controls/placed.h"

namespace qv::test
{
namespace
{

// Two system colours that no control of the pack starts with.
constexpr OLE_COLOR Highlight = 0x8000000D;
constexpr OLE_COLOR HighlightText = 0x8000000E;

Variant Typed(VARTYPE type, OLE_COLOR color)
{
    Variant value;
    value.vt = type;
    if (type == VT_R8)
        value.dblVal = color;
    else if (type == VT_I8)
        value.llVal = color;
    else
        value.ulVal = color;
    return value;
}

// A container's client site whose ambient colours arrive as the type that it chooses. One whose
// dispatch is driven by type information sends OLE_COLOR as VT_UI4.
class ColorSite : public Implements<PlainClientSite, IDispatch>
{
public:
    explicit ColorSite(VARTYPE type) : m_type(type) {}

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return CopyOut(count, 0U); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return NullOut(info, E_NOTIMPL); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        const bool color = id == DISPID_AMBIENT_BACKCOLOR || id == DISPID_AMBIENT_FORECOLOR;
        if (!color || !(flags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;
        if (!result)
            return E_POINTER;
        *result = Typed(m_type, id == DISPID_AMBIENT_BACKCOLOR ? Highlight : HighlightText);
        return S_OK;
    }

private:
    const VARTYPE m_type;
};

struct Follower
{
    const char* name;
    const CLSID& id;
    // The properties that take the ambient BackColor and, where there is one, the ambient ForeColor.
    const wchar_t* back;
    const wchar_t* fore = nullptr;
};

TEST(AmbientColors, SystemColoursAreTakenWhateverNumberTypeTheyArriveAs)
{
    const Follower followers[] = {
        {"button", CLSID_CQvButton, L"BackColor", L"ForeColor"},
        {"check box", CLSID_CQvCheckBox, L"BackColor", L"ForeColor"},
        {"radio button", CLSID_CQvRadioButton, L"BackColor", L"ForeColor"},
        {"label", CLSID_CQvLabel, L"BackColor", L"ForeColor"},
        {"picture", CLSID_CQvPicture, L"BackColor"},
        {"combo box", CLSID_CQvComboBox, L"FillColor"},
    };
    for (const VARTYPE type : {VT_I4, VT_UI4, VT_I8, VT_R8})
    {
        for (const Follower& follower : followers)
        {
            SCOPED_TRACE(testing::Message() << follower.name << ", colours of type " << type);
            const auto control = CreateObject<IOleObject>(follower.id);
            ASSERT_EQ(control->SetClientSite(MakeObject<ColorSite>(type).Get()), S_OK);
            const auto dispatch = RequireInterface<IDispatch>(control);
            EXPECT_EQ(static_cast<OLE_COLOR>(GetNumber(dispatch.Get(), follower.back)), Highlight);
            if (follower.fore)
            {
                EXPECT_EQ(static_cast<OLE_COLOR>(GetNumber(dispatch.Get(), follower.fore)), HighlightText);
            }
            control->SetClientSite(nullptr);
        }
    }
}

} // namespace
} // namespace qv::test
