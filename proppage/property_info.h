#pragma once

#include "platform/com/values.h"

#include <string>
#include <vector>

namespace qv
{

// How a property is shown and edited. One of kind None is not listed.
enum class EditorKind
{
    None,
    Text,
    Boolean,
    Enumeration,
    Color,
    Font,
    Picture
};

// A value that is offered for choice, in the type in which its source delivered it.
struct CPredefinedValue
{
    std::wstring name;
    Variant value;
};

// What the page knows about one property of an object.
class CPropertyInfo
{
public:
    // `type` is the property's type as `objectType`, the object's own type information, declares it.
    // Throws when the object's description of the property cannot be read.
    void Init(IDispatch* object, ITypeInfo* objectType, DISPID id, const TYPEDESC& type);

    // A value that cannot be read, or not be converted to the value type, becomes unknown.
    void ReadValue(IDispatch* object);

    // The name under which the value list offers the current value, or nothing. Throws when an entry
    // cannot be converted to the value's type.
    std::wstring FindValueName() const;

    const std::wstring& Name() const noexcept { return m_name; }
    DISPID Id() const noexcept { return m_id; }
    VARTYPE ValueType() const noexcept { return m_valueType; }
    EditorKind Kind() const noexcept { return m_kind; }
    const std::vector<CPredefinedValue>& ValueList() const noexcept { return m_valueList; }

    // Whether the value is typed in, as opposed to chosen.
    bool IsFreeText() const noexcept { return m_kind == EditorKind::Text && m_valueList.empty(); }

    bool IsKnown() const noexcept { return m_value.vt != VT_EMPTY; }
    // Of the value type, or empty while it is unknown.
    const Variant& Value() const noexcept { return m_value; }
    // What to write to leave the property as it is. A VARIANT property is shown as text, but may hold anything.
    const Variant& UnchangedValue() const noexcept { return m_kind == EditorKind::Text ? m_delivered : m_value; }

private:
    void MapType(ITypeInfo* scope, const TYPEDESC& type);
    void MapReferencedType(ITypeInfo* type);
    void MapObjectType(REFGUID type) noexcept;
    void AddConstants(ITypeInfo* enumeration, UINT count);
    void AddPredefinedValues(IDispatch* object);

    std::wstring m_name;
    DISPID m_id = DISPID_UNKNOWN;
    VARTYPE m_valueType = VT_EMPTY;
    EditorKind m_kind = EditorKind::None;
    std::vector<CPredefinedValue> m_valueList;
    Variant m_value;
    Variant m_delivered;
};

bool AreEqual(const Variant& a, const Variant& b) noexcept;

HRESULT WritePropertyValue(IDispatch* object, DISPID id, const Variant& value) noexcept;

} // namespace qv
