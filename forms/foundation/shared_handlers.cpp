#include "forms/foundation/shared_handlers.h"

#include "forms/foundation/hresult.h"
#include "platform/compat/template_pictures.h"

namespace qv
{
namespace
{

class AboutBox final : public Dialog
{
public:
    explicit AboutBox(UINT dialog) noexcept : Dialog(dialog) {}

private:
    Reply OnMessage(const Message& message) override
    {
        if (message.id == WM_INITDIALOG)
        {
            m_pictures.Note(Window());
            CenterWindow();
        }
        return EndOnOkOrCancel(message);
    }

    TemplatePictures m_pictures;
};

} // namespace

HRESULT ShowAboutBox(UINT dialog) noexcept
{
    AboutBox(dialog).DoModal(GetActiveWindow());
    return S_OK;
}

HRESULT FieldsPage::Apply()
{
    const ComPtr<IUnknown> self = Self();
    m_sheetLink.OnApplyCalled();
    return ComBoundary([&] {
        Require(HasItsObject());
        // Without its dialog the page has no values to give, and must not put empty ones in their place.
        if (!Window())
            return;
        OnApply();
        SetDirty(false);
    });
}

Reply FieldsPage::OnMessage(const Message& message)
{
    if (message.id == WM_INITDIALOG)
    {
        m_sheetLink.Attach(GetParent(Window()));
        OnInitDialog();
        // Filling the fields has counted as changing them.
        SetDirty(false);
        return FALSE;
    }
    if (message.id == WM_DESTROY)
        m_sheetLink.Detach();
    // IsDialogMessage passes Enter and Escape on as clicks of buttons that the page does not have.
    const bool fromField = message.id == WM_COMMAND && message.lParam != 0;
    if (fromField && (message.Notification() == BN_CLICKED || message.Notification() == EN_CHANGE))
        return OnFieldChanged();
    return PropertyPage::OnMessage(message);
}

LRESULT FieldsPage::OnFieldChanged()
{
    SetDirty(true);
    m_sheetLink.OnPageChanged();
    return 0;
}

} // namespace qv
