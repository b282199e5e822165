#pragma once

#include "forms/foundation/shared_handlers.h"

namespace qv
{

// The page "Extended" of an item's frame: what the editor knows of the item and its control does not.
class CPropPageExtended : public FieldsPage
{
public:
    CPropPageExtended() noexcept;

private:
    bool HasItsObject() const override { return EditorWindow() != nullptr; }
    void OnInitDialog() override;
    void OnApply() override;

    // Null unless the page has one object, and that is a control with a site.
    WindowRef EditorWindow() const;
};

} // namespace qv
