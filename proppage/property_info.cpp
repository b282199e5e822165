#include "proppage/property_info.h"

#include "forms/foundation/owned_ptr.h"
#include "platform/com/dispatch.h"
#include "proppage/var_desc_holder.h"

namespace qv
{
namespace
{

// The alias in stdole2.tlb.
constexpr GUID OleColorType{0x66504301, 0xBE0F, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

// Numbers, currency, dates, strings and error codes.
constexpr bool HasTextForm(VARTYPE type) noexcept
{
    return (type >= VT_I2 && type <= VT_BSTR) || type == VT_ERROR || (type >= VT_I1 && type <= VT_UINT);
}

} // namespace

void CPropertyInfo::Init(IDispatch* object, ITypeInfo* objectType, DISPID id, const TYPEDESC& type)
{
    m_name = GetMemberName(objectType, id);
    m_id = id;
    MapType(objectType, type);
    AddPredefinedValues(object);
    if (m_kind != EditorKind::None)
        ReadValue(object);
}

void CPropertyInfo::ReadValue(IDispatch* object)
{
    Variant delivered;
    Variant converted;
    const bool known = SUCCEEDED(GetProperty(object, m_id, delivered)) &&
                       SUCCEEDED(VariantChangeType(&converted, &delivered, 0, m_valueType)) &&
                       SUCCEEDED(VariantCopyInd(m_delivered.Put(), &delivered));
    m_value = known ? std::move(converted) : Variant();
}

std::wstring CPropertyInfo::FindValueName() const
{
    for (const CPredefinedValue& entry : m_valueList)
    {
        if (AreEqual(entry.value.As(m_value.vt), m_value) && !entry.name.empty())
            return entry.name;
    }
    return {};
}

void CPropertyInfo::MapType(ITypeInfo* scope, const TYPEDESC& type)
{
    m_valueType = type.vt;
    switch (type.vt)
    {
    case VT_PTR:
        MapType(scope, *type.lptdesc);
        break;
    case VT_VARIANT:
        m_kind = EditorKind::Text;
        m_valueType = VT_BSTR;
        break;
    case VT_BOOL:
        m_kind = EditorKind::Boolean;
        m_valueList = {{L"True", true}, {L"False", false}};
        break;
    case VT_DISPATCH:
        MapObjectType(CTypeAttrHolder(scope)->guid);
        break;
    case VT_USERDEFINED:
    {
        ComPtr<ITypeInfo> referenced;
        RequireOk(scope->GetRefTypeInfo(type.hreftype, referenced.Put()));
        MapReferencedType(referenced.Get());
        break;
    }
    default:
        if (HasTextForm(type.vt))
            m_kind = EditorKind::Text;
    }
}

void CPropertyInfo::MapReferencedType(ITypeInfo* type)
{
    const CTypeAttrHolder attributes(type);
    if (attributes->typekind == TKIND_ENUM)
    {
        m_kind = EditorKind::Enumeration;
        m_valueType = VT_I4;
        AddConstants(type, attributes->cVars);
    }
    else if (attributes->typekind == TKIND_DISPATCH)
    {
        MapObjectType(attributes->guid);
    }
    else if (attributes->typekind == TKIND_ALIAS && attributes->guid == OleColorType)
    {
        m_kind = EditorKind::Color;
        m_valueType = VT_I4;
    }
    else if (attributes->typekind == TKIND_ALIAS)
    {
        MapType(type, attributes->tdescAlias);
    }
}

void CPropertyInfo::MapObjectType(REFGUID type) noexcept
{
    m_valueType = VT_DISPATCH;
    if (type == IID_IFontDisp)
        m_kind = EditorKind::Font;
    else if (type == IID_IPictureDisp)
        m_kind = EditorKind::Picture;
}

void CPropertyInfo::AddConstants(ITypeInfo* enumeration, UINT count)
{
    for (UINT index = 0; index < count; ++index)
    {
        const CVarDescHolder constant(index, enumeration);
        Require(constant->varkind == VAR_CONST && constant->lpvarValue);
        const Variant value(*constant->lpvarValue);
        const std::wstring number(TextOf(value.As(VT_BSTR).bstrVal));
        m_valueList.push_back({number + L" - " + GetMemberName(enumeration, constant->memid), value});
    }
}

// What the object offers takes the place of what the type has given.
void CPropertyInfo::AddPredefinedValues(IDispatch* object)
{
    const auto browsing = Query<IPerPropertyBrowsing>(object);
    CALPOLESTR strings{};
    CADWORD cookies{};
    if (!browsing || FAILED(browsing->GetPredefinedStrings(m_id, &strings, &cookies)))
        return;

    const OwnedTaskMemory<LPOLESTR> stringBlock(strings.pElems);
    const OwnedTaskMemory<DWORD> cookieBlock(cookies.pElems);
    // A count is believed only with an array behind it.
    Require(strings.pElems || strings.cElems == 0);
    const std::vector<OwnedTaskMemory<OLECHAR>> names(strings.pElems, strings.pElems + strings.cElems);
    if (names.empty())
        return;

    Require(cookies.pElems && cookies.cElems >= names.size());
    m_valueList.clear();
    for (size_t index = 0; index < names.size(); ++index)
    {
        Variant value;
        RequireOk(browsing->GetPredefinedValue(m_id, cookies.pElems[index], value.Put()));
        m_valueList.push_back({names[index].get() ? names[index].get() : L"", std::move(value)});
    }
}

bool AreEqual(const Variant& a, const Variant& b) noexcept
{
    return (a.vt == VT_NULL && b.vt == VT_NULL) ||
           VarCmp(const_cast<Variant*>(&a), const_cast<Variant*>(&b), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}

HRESULT WritePropertyValue(IDispatch* object, DISPID id, const Variant& value) noexcept
{
    return object ? PutProperty(object, id, value) : E_INVALIDARG;
}

} // namespace qv
