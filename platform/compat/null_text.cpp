#include "platform/compat/null_text.h"

namespace qv
{
namespace
{

// A dual interface has two descriptions. This is the one with the slots.
ComPtr<ITypeInfo2> SlotsOf(IDispatch* object)
{
    constexpr UINT otherHalf = static_cast<UINT>(-1);
    ComPtr<ITypeInfo> members;
    ComPtr<ITypeInfo> slots;
    HREFTYPE reference = 0;
    RequireOk(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, members.Put()));
    RequireOk(members->GetRefTypeOfImplType(otherHalf, &reference));
    RequireOk(members->GetRefTypeInfo(reference, slots.Put()));
    return RequireInterface<ITypeInfo2>(slots);
}

size_t GetterSlot(IDispatch* object, DISPID property)
{
    const ComPtr<ITypeInfo2> slots = SlotsOf(object);
    UINT index = 0;
    FUNCDESC* getter = nullptr;
    RequireOk(slots->GetFuncIndexOfMemId(property, INVOKE_PROPERTYGET, &index));
    RequireOk(slots->GetFuncDesc(index, &getter));
    const size_t offset = getter->oVft;
    slots->ReleaseFuncDesc(getter);
    return offset / sizeof(void*);
}

} // namespace

void RestoreNullText(IDispatch* object, DISPID property, Variant& value)
{
    if (value.vt != VT_BSTR || !value.bstrVal || SysStringByteLen(value.bstrVal) != 0)
        return;
    using Getter = HRESULT(STDMETHODCALLTYPE*)(IDispatch*, BSTR*);
    const Getter getter = (*reinterpret_cast<Getter**>(object))[GetterSlot(object, property)];
    Bstr text;
    RequireOk(getter(object, text.Put()));
    SysFreeString(std::exchange(value.bstrVal, text.Detach()));
}

} // namespace qv
