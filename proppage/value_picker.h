#pragma once

#include "proppage/popup.h"

#include <string>
#include <vector>

namespace qv
{

struct CValuePickerValue
{
    std::wstring name;
    Variant value;
};

// A drop-down list of named values. Its choice is the value of the entry that the user selects.
class CValuePicker final : public Popup
{
public:
    // `anchor` is in screen coordinates. The first entry that equals `value` starts out selected.
    bool Show(HWND owner, POINT anchor, int width, std::vector<CValuePickerValue> entries, const Variant& value);

private:
    static constexpr UINT ListId = FirstChildId;

    Reply OnMessage(const Message& message) override;
    void Preselect(const Variant& value);
    void DrawRow(const DRAWITEMSTRUCT& item) const;
    void OnSelChange();

    ChildWindow m_list{nullptr, ClosingRules()};
    std::vector<CValuePickerValue> m_entries;
    LRESULT m_preselected = LB_ERR;
};

} // namespace qv
