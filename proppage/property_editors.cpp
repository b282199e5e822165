#include "proppage/property_editors.h"

#include "proppage/font_dialog.h"
#include "proppage/picture_dialog.h"

namespace qv
{
namespace
{

EditResult DialogResult(const ComPtr<IDispatch>& object)
{
    return object ? EditResult{true, Variant(object.Get())} : EditResult{};
}

std::vector<CValuePickerValue> EntriesOf(const CPropertyInfo& property)
{
    std::vector<CValuePickerValue> entries;
    for (const CPredefinedValue& entry : property.ValueList())
        entries.push_back({entry.name, entry.value.As(property.ValueType())});
    return entries;
}

} // namespace

EditResult PropertyEditors::Edit(const CPropertyInfo& property, HWND list, RECT cell)
{
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    const POINT anchor{cell.right - 1, cell.bottom};
    const Variant& value = property.Value();

    switch (property.Kind())
    {
    case EditorKind::Font:
        return DialogResult(AskForFont(GetParent(list), property.IsKnown() ? value.pdispVal : nullptr));
    case EditorKind::Picture:
        return DialogResult(AskForPicture(GetParent(list)));
    case EditorKind::Color:
        return {m_colorPicker.Show(list, anchor, property.IsKnown() ? value.ulVal : RGB(0, 0, 0)),
                m_colorPicker.Choice()};
    default:
        if (property.IsFreeText())
            return {m_valueEditor.Show(list, cell, TextOf(value.As(VT_BSTR).bstrVal)), m_valueEditor.Choice()};
        return {m_valuePicker.Show(list, anchor, Width(cell) + 1, EntriesOf(property), value), m_valuePicker.Choice()};
    }
}

void PropertyEditors::Abandon() noexcept
{
    m_valueEditor.Abandon();
    m_valuePicker.Abandon();
    m_colorPicker.Abandon();
}

} // namespace qv
