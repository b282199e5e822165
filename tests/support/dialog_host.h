#pragma once

#include "tests/support/container.h"

#include <optional>

namespace qv::test
{

// A host built on a dialog, as many are: one control in a Container and a push button after it. While
// it lives, its message loop hands every key to the dialog manager, IsDialogMessage, and, when asked,
// first to the control's TranslateAccelerator as the Containers do.
class DialogHost
{
public:
    enum class Keys
    {
        DialogOnly,
        ControlFirst
    };

    DialogHost(REFCLSID classId, Keys keys);
    DialogHost(const DialogHost&) = delete;
    // Lets keys take the Containers' way again.
    ~DialogHost();

    WindowRef Dialog() const { return m_dialog; }
    WindowRef Button() const { return GetDlgItem(m_dialog, ButtonId); }
    // How often the dialog has been told to cancel.
    int Cancels() const { return m_cancels; }

    // Null after the window has been closed.
    WindowRef ControlWindow() const { return site->ControlWindow(); }

    // As a loop of the host's own that knows no dialog manager, once the dialog's has seen the window.
    void PressPastTheDialogManager(std::initializer_list<BYTE> keys) const;

    std::optional<Container> site;

private:
    static constexpr int ButtonId = 100;

    static INT_PTR CALLBACK Procedure(HWND dialog, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    static bool PassKey(MSG& message);

    WindowRef m_dialog;
    Keys m_keys;
    int m_cancels = 0;
};

} // namespace qv::test
