#include "proppage/property_table.h"

#include "proppage/var_desc_holder.h"

namespace qv
{
namespace
{

bool IsOffered(const VARDESC& variable) noexcept
{
    return variable.varkind == VAR_DISPATCH &&
           !(variable.wVarFlags & (VARFLAG_FREADONLY | VARFLAG_FHIDDEN | VARFLAG_FNONBROWSABLE));
}

// A put with more than one parameter belongs to an indexed property.
bool IsOffered(const FUNCDESC& function) noexcept
{
    return (function.invkind == INVOKE_PROPERTYPUT || function.invkind == INVOKE_PROPERTYPUTREF) &&
           function.cParams == 1 && !(function.wFuncFlags & (FUNCFLAG_FHIDDEN | FUNCFLAG_FNONBROWSABLE));
}

} // namespace

PropertyTable DiscoverProperties(IDispatch* object)
{
    Require(object);
    ComPtr<ITypeInfo> objectType;
    RequireOk(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, objectType.Put()));
    const CTypeAttrHolder attributes(objectType.Get());

    PropertyTable table;
    const auto add = [&](DISPID id, const TYPEDESC& type) {
        CPropertyInfo property;
        property.Init(object, objectType.Get(), id, type);
        if (property.Kind() != EditorKind::None)
            table.insert_or_assign(id, std::move(property));
    };
    for (UINT index = 0; index < attributes->cVars; ++index)
    {
        if (const CVarDescHolder variable(index, objectType.Get()); IsOffered(*variable))
            add(variable->memid, variable->elemdescVar.tdesc);
    }
    for (UINT index = 0; index < attributes->cFuncs; ++index)
    {
        if (const CFuncDescHolder function(index, objectType.Get()); IsOffered(*function))
            add(function->memid, function->lprgelemdescParam->tdesc);
    }
    return table;
}

} // namespace qv
