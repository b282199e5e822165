#include "platform/compat/null_text.h"

namespace qv
{
namespace
{

// A dual interface has two descriptions. This is the one with the slots; null for any other interface.
ComPtr<ITypeInfo2> SlotsOf(IDispatch* object)
{
    constexpr UINT otherHalf = static_cast<UINT>(-1);
    ComPtr<ITypeInfo> members;
    ComPtr<ITypeInfo> slots;
    HREFTYPE reference = 0;
    if (FAILED(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, members.Put())) ||
        FAILED(members->GetRefTypeOfImplType(otherHalf, &reference)))
        return nullptr;
    RequireOk(members->GetRefTypeInfo(reference, slots.Put()));
    return RequireInterface<ITypeInfo2>(slots);
}

IID InterfaceOf(ITypeInfo2& slots)
{
    TYPEATTR* attributes = nullptr;
    RequireOk(slots.GetTypeAttr(&attributes));
    const IID iid = attributes->guid;
    slots.ReleaseTypeAttr(attributes);
    return iid;
}

size_t GetterSlot(ITypeInfo2& slots, DISPID property)
{
    UINT index = 0;
    FUNCDESC* getter = nullptr;
    RequireOk(slots.GetFuncIndexOfMemId(property, INVOKE_PROPERTYGET, &index));
    RequireOk(slots.GetFuncDesc(index, &getter));
    const size_t offset = getter->oVft;
    slots.ReleaseFuncDesc(getter);
    return offset / sizeof(void*);
}

} // namespace

void RestoreNullText(IDispatch* object, DISPID property, Variant& value)
{
    if (value.vt != VT_BSTR || !value.bstrVal || SysStringByteLen(value.bstrVal) != 0)
        return;
    // The IDispatch of an aggregated object may be its container's, which has none of the slots.
    const ComPtr<ITypeInfo2> slots = SlotsOf(object);
    ComPtr<IDispatch> dual;
    if (!slots || FAILED(object->QueryInterface(InterfaceOf(*slots), dual.PutVoid())))
        return;

    using Getter = HRESULT(STDMETHODCALLTYPE*)(IDispatch*, BSTR*);
    const Getter getter = (*reinterpret_cast<Getter**>(dual.Get()))[GetterSlot(*slots, property)];
    Bstr text;
    RequireOk(getter(dual.Get(), text.Put()));
    SysFreeString(std::exchange(value.bstrVal, text.Detach()));
}

} // namespace qv
