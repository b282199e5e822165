/*
 * Shows and changes an item's name by sending messages to the editor's window, which is found by
 * going up from the control's site. The data passed along lives on the stack, so the messages have
 * to be sent, not posted.
 */
#include "forms/editor/extended_page.h"

#include "forms/editor/item_name_messages.h"
#include "forms/resources/resource.h"

namespace qv
{

CPropPageExtended::CPropPageExtended() noexcept
    : FieldsPage({IDD_EXTENDED_PAGE, IDS_EXTENDED_PAGE_TITLE, IDS_EXTENDED_PAGE_HELP_FILE, IDS_EXTENDED_PAGE_DOC})
{}

void CPropPageExtended::OnInitDialog()
{
    // A name belongs to one item, so the field is off when several objects share the page.
    EnableWindow(Item(IDC_ITEM_NAME), ObjectCount() == 1);
    AxFormEditor::CExtendedPropPageData data;
    if (EditorWindow().Send(AxFormEditor::GetItemNameMessage, 0, &data))
        Item(IDC_ITEM_NAME).SetText(data.name);
}

void CPropPageExtended::OnApply()
{
    AxFormEditor::CExtendedPropPageData data;
    data.name = Item(IDC_ITEM_NAME).Text();
    // An answer of FALSE throws, so a refused name makes applying fail.
    Require(EditorWindow().Send(AxFormEditor::SetItemNameMessage, 0, &data) != FALSE);
}

WindowRef CPropPageExtended::EditorWindow() const
{
    ComPtr<IOleClientSite> site;
    if (const auto control = SoleObject<IOleObject>())
        control->GetClientSite(site.Put());
    HWND hostWindow = nullptr;
    if (const auto siteWindow = Query<IOleWindow>(site))
        siteWindow->GetWindow(&hostWindow);
    // The hosting window lies in the form's, and that in the editor's.
    return hostWindow ? GetParent(GetParent(hostWindow)) : nullptr;
}

} // namespace qv
