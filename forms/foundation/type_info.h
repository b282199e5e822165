#pragma once

#include "platform/com/com_ptr.h"

#include <string>

// Finding an object's events. Every failure throws a plain std::exception.
namespace qv
{

// A block that an ITypeInfo has handed out, with the ITypeInfo that has to take it back.
template <class Block, auto Release>
class TypeInfoBlock
{
public:
    TypeInfoBlock(const TypeInfoBlock&) = delete;

    ~TypeInfoBlock()
    {
        if (m_block)
            (m_typeInfo.Get()->*Release)(m_block);
    }

    const Block* operator->() const noexcept { return m_block; }
    const Block& operator*() const noexcept { return *m_block; }

protected:
    explicit TypeInfoBlock(ITypeInfo* typeInfo) : m_typeInfo(typeInfo) { Require(typeInfo); }

    Block** Put() noexcept { return &m_block; }

private:
    Block* m_block = nullptr;
    ComPtr<ITypeInfo> m_typeInfo;
};

class CTypeAttrHolder : public TypeInfoBlock<TYPEATTR, &ITypeInfo::ReleaseTypeAttr>
{
public:
    explicit CTypeAttrHolder(ITypeInfo* typeInfo) : TypeInfoBlock(typeInfo) { RequireOk(typeInfo->GetTypeAttr(Put())); }
};

class CFuncDescHolder : public TypeInfoBlock<FUNCDESC, &ITypeInfo::ReleaseFuncDesc>
{
public:
    CFuncDescHolder(UINT index, ITypeInfo* typeInfo) : TypeInfoBlock(typeInfo)
    {
        RequireOk(typeInfo->GetFuncDesc(index, Put()));
    }
};

bool CoClassImplements(ITypeInfo* coclass, REFIID iid);

// The first coclass in the object's own type library that implements the object's dispatch interface.
ComPtr<ITypeInfo> GetCoClassTypeInfo(IDispatch* object);

ComPtr<ITypeInfo> GetDefaultSourceTypeInfo(ITypeInfo* coclass);

// The name of a member; empty when the type information has none for it.
std::wstring GetMemberName(ITypeInfo* typeInfo, MEMBERID member);

// About the function with that index in an event interface.
namespace EnumEventNames
{

std::wstring GetEventName(UINT index, ITypeInfo* events);

// The parameters' names, joined by commas.
std::wstring GetEventParameters(UINT index, ITypeInfo* events);

} // namespace EnumEventNames

} // namespace qv
