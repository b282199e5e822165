#pragma once

#include "proppage/color_picker.h"
#include "proppage/property_info.h"
#include "proppage/value_editor.h"
#include "proppage/value_picker.h"

namespace qv
{

struct EditResult
{
    // False when a dialog was cancelled or a pop-up did not close in the normal way.
    bool completed = false;
    // Nothing when a pop-up was left untouched.
    std::optional<Variant> choice;
};

// Asks the user for a property's value with the pop-up or dialog that suits its kind.
class PropertyEditors
{
public:
    // `cell` is where the value is shown, in the list's client coordinates. Throws on failure.
    EditResult Edit(const CPropertyInfo& property, HWND list, RECT cell);

    // Ends the pop-up that is open, if any, without a result.
    void Abandon() noexcept;

private:
    CValueEditor m_valueEditor;
    CValuePicker m_valuePicker;
    CColorPicker m_colorPicker;
};

} // namespace qv
