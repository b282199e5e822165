#pragma once

#include "platform/com/stock_types.h"

namespace qv
{

// Makes up for a property frame that ignores the owner it is given: the owner would stay open to
// input, and one click on it would bury the frame.
//
// Lives around the call that shows the frame, and looks at the first dialog with a caption that the
// thread creates. Only one that comes without an owner is given ours, which is disabled meanwhile.
class ModalFrameScope
{
public:
    explicit ModalFrameScope(HWND owner) noexcept;
    ModalFrameScope(const ModalFrameScope&) = delete;
    ~ModalFrameScope();

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) noexcept;
    void OnCreating(HWND window, const CREATESTRUCTA& description) noexcept;
    void EnableOwner() noexcept;

    const HWND m_owner;
    ModalFrameScope* const m_outer;
    const HHOOK m_hook;
    HWND m_frame = nullptr;
    bool m_ownerDisabled = false;
};

} // namespace qv
