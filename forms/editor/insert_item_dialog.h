#pragma once

#include "platform/window/dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace qv
{

struct CInsertableItem
{
    std::wstring name;
    std::wstring progId;
};

// Lets the user pick one of the machine's ActiveX controls.
class CInsertItemDlg final : private Dialog
{
public:
    // Modal over the active window. Gives the control's program identifier, which is empty after OK
    // without a choice, and nothing after Cancel.
    static std::optional<std::wstring> Choose();

private:
    CInsertItemDlg() noexcept;

    Reply OnMessage(const Message& message) override;
    void OnInitDialog();
    void OnListNotification(UINT notification);

    // In the order of the list's rows.
    std::vector<CInsertableItem> m_items;
    std::wstring m_chosen;
};

} // namespace qv
