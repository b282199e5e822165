#pragma once

#include "proppage/popup.h"

namespace qv
{

// A one-line text field. Its choice is the text that it held after the user's last change.
class CValueEditor final : public Popup
{
public:
    // `rect` is in screen coordinates.
    bool Show(HWND owner, const RECT& rect, std::wstring_view text);

private:
    static constexpr UINT EditId = FirstChildId;

    Reply OnMessage(const Message& message) override;

    ChildWindow m_edit{nullptr, ClosingRules()};
};

} // namespace qv
