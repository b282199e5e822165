#pragma once

#include "platform/compat/property_sheet_link.h"
#include "platform/control/property_page.h"

// What the three controls and the four property pages of QvForms have in common.
namespace qv
{

// The WM_ERASEBKGND handler of a window that paints every pixel itself: erasing would only flicker.
constexpr LRESULT OnEraseBackground() noexcept
{
    return TRUE;
}

// Modal, centred over the active window.
HRESULT ShowAboutBox(UINT dialog) noexcept;

// A page of check boxes and edit fields, which is dirty from the first change until it is applied.
class FieldsPage : public PropertyPage
{
public:
    STDMETHODIMP Apply() override;

protected:
    using PropertyPage::PropertyPage;

    // Whether the page has exactly one object, and one of the kind that it edits. Apply refuses any
    // other, with or without its dialog.
    virtual bool HasItsObject() const = 0;
    // From the object to the fields, and back. A failure to apply is thrown and leaves the page dirty.
    virtual void OnInitDialog() = 0;
    virtual void OnApply() = 0;

private:
    Reply OnMessage(const Message& message) override;
    LRESULT OnFieldChanged();

    PropertySheetLink m_sheetLink{*this};
};

// The page of a control that has nothing to offer but its border.
template <class Interface>
class BorderPage : public FieldsPage
{
protected:
    using FieldsPage::FieldsPage;

private:
    static constexpr int BorderCheckBox = 202;

    bool HasItsObject() const override { return SoleObject<Interface>() != nullptr; }

    void OnInitDialog() override
    {
        VARIANT_BOOL visible = VARIANT_FALSE;
        if (const auto control = SoleObject<Interface>())
            control->get_BorderVisible(&visible);
        CheckDlgButton(Window(), BorderCheckBox, visible ? BST_CHECKED : BST_UNCHECKED);
        EnableWindow(Item(BorderCheckBox), ObjectCount() == 1);
    }

    void OnApply() override
    {
        const auto control = SoleObject<Interface>();
        Require(control);
        const bool checked = IsDlgButtonChecked(Window(), BorderCheckBox) == BST_CHECKED;
        RequireOk(control->put_BorderVisible(checked ? VARIANT_TRUE : VARIANT_FALSE));
    }
};

} // namespace qv
