#pragma once

#include "forms/editor/designed_form.h"

// How the Extended page, which is given only the control, reaches the name of the selected item.
// Both messages are sent to the editor's window with a CExtendedPropPageData in lParam, and are
// answered with TRUE for success.
namespace qv::AxFormEditor
{

inline constexpr UINT GetItemNameMessage = WM_APP + 1;
inline constexpr UINT SetItemNameMessage = WM_APP + 2;

struct CExtendedPropPageData
{
    virtual ~CExtendedPropPageData() = default;

    std::wstring name;
};

// The editor's answers. Both are about the first selected item, and fail when there is none.
bool GetSelectedItemName(const DesignedForm& form, CExtendedPropPageData* data);
bool SetSelectedItemName(DesignedForm& form, const CExtendedPropPageData* data);

} // namespace qv::AxFormEditor
