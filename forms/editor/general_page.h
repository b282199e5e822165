#pragma once

#include "forms/foundation/shared_handlers.h"

namespace qv
{

// The page "General" of the form editor itself: border, form size and grid.
class CPropPageFormEditor : public FieldsPage
{
public:
    CPropPageFormEditor() noexcept;

private:
    bool HasItsObject() const override;
    void OnInitDialog() override;
    void OnApply() override;

    VARIANT_BOOL CheckIn(int id) const noexcept;
    // A field without a number beeps and takes the focus.
    std::optional<LONG> NumberIn(int id) const noexcept;
};

} // namespace qv
