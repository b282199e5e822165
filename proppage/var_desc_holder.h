#pragma once

#include "forms/foundation/type_info.h"

namespace qv
{

class CVarDescHolder : public TypeInfoBlock<VARDESC, &ITypeInfo::ReleaseVarDesc>
{
public:
    CVarDescHolder(UINT index, ITypeInfo* typeInfo) : TypeInfoBlock(typeInfo)
    {
        RequireOk(typeInfo->GetVarDesc(index, Put()));
    }
};

} // namespace qv
