#include "forms/foundation/type_info.h"

#include "platform/com/values.h"

#include <vector>

namespace qv
{
namespace
{

UINT ImplementedTypeCount(ITypeInfo* coclass)
{
    const CTypeAttrHolder attributes(coclass);
    Require(attributes->typekind == TKIND_COCLASS);
    return attributes->cImplTypes;
}

ComPtr<ITypeInfo> ImplementedType(ITypeInfo* coclass, UINT index)
{
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> type;
    RequireOk(coclass->GetRefTypeOfImplType(index, &reference));
    RequireOk(coclass->GetRefTypeInfo(reference, type.Put()));
    return type;
}

// The member's own name, then those of its parameters. Those that are not stored stay null.
std::vector<Bstr> NamesOf(ITypeInfo* typeInfo, MEMBERID member, UINT count)
{
    static_assert(sizeof(Bstr) == sizeof(BSTR));
    std::vector<Bstr> names(count);
    UINT found = 0;
    RequireOk(typeInfo->GetNames(member, names.front().Put(), count, &found));
    return names;
}

} // namespace

bool CoClassImplements(ITypeInfo* coclass, REFIID iid)
{
    for (UINT index = 0, count = ImplementedTypeCount(coclass); index < count; ++index)
    {
        if (CTypeAttrHolder(ImplementedType(coclass, index).Get())->guid == iid)
            return true;
    }
    return false;
}

ComPtr<ITypeInfo> GetCoClassTypeInfo(IDispatch* object)
{
    Require(object);
    ComPtr<ITypeInfo> dispatch;
    RequireOk(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, dispatch.Put()));
    const IID iid = CTypeAttrHolder(dispatch.Get())->guid;

    ComPtr<ITypeLib> library;
    UINT ownIndex = 0;
    RequireOk(dispatch->GetContainingTypeLib(library.Put(), &ownIndex));
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index)
    {
        TYPEKIND kind{};
        RequireOk(library->GetTypeInfoType(index, &kind));
        if (kind != TKIND_COCLASS)
            continue;
        ComPtr<ITypeInfo> coclass;
        RequireOk(library->GetTypeInfo(index, coclass.Put()));
        if (CoClassImplements(coclass.Get(), iid))
            return coclass;
    }
    throw std::exception();
}

ComPtr<ITypeInfo> GetDefaultSourceTypeInfo(ITypeInfo* coclass)
{
    constexpr INT defaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
    for (UINT index = 0, count = ImplementedTypeCount(coclass); index < count; ++index)
    {
        INT flags = 0;
        RequireOk(coclass->GetImplTypeFlags(index, &flags));
        if ((flags & defaultSource) == defaultSource)
            return ImplementedType(coclass, index);
    }
    throw std::exception();
}

std::wstring GetMemberName(ITypeInfo* typeInfo, MEMBERID member)
{
    return std::wstring(NamesOf(typeInfo, member, 1).front().Text());
}

std::wstring EnumEventNames::GetEventName(UINT index, ITypeInfo* events)
{
    return GetMemberName(events, CFuncDescHolder(index, events)->memid);
}

std::wstring EnumEventNames::GetEventParameters(UINT index, ITypeInfo* events)
{
    const CFuncDescHolder function(index, events);
    const std::vector<Bstr> names = NamesOf(events, function->memid, function->cParams + 1);
    std::wstring joined;
    for (auto name = names.begin() + 1; name != names.end(); ++name)
        joined.append(joined.empty() ? L"" : L",").append(name->Text());
    return joined;
}

} // namespace qv
