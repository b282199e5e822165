#pragma once

#include "platform/com/com_ptr.h"

#include <functional>

namespace qv::AxFormEditor
{

// The members of _IFormEditorEvents.
enum : DISPID
{
    StateChangedEvent = 1,
    EditExistingEventHandlerEvent,
    EditNewEventHandlerEvent,
    EditScriptErrorEvent
};

// What StateChanged reports.
struct CFormEditorState
{
    bool busy = false;
    bool modified = false;
    bool canPaste = false;
    bool canUndo = false;
    bool canRedo = false;
    LONG itemCount = 0;
    LONG selectedItemCount = 0;

    bool operator==(const CFormEditorState&) const = default;
};

using Action = std::function<void()>;

// What the operations that the user carries out with the mouse need from the editor. All but the first
// two call out to the host, which may do anything before they return, even destroy the window.
class EditorServices
{
public:
    virtual ComPtr<IUnknown> Hold() noexcept = 0;
    virtual CFormEditorState GetState() const noexcept = 0;

    // Fires StateChanged if the state is no longer the saved one, unless events are frozen.
    virtual void NotifyStateChange(const CFormEditorState& saved) = 0;
    // While busy the editor refuses all calls, and the container must not deactivate it.
    virtual void SetBusy(bool busy) = 0;

    // Makes the editor busy, and says so.
    virtual void BeginOperation() = 0;
    // Makes the change as one step that can be undone, and puts the selection frames back. If the form
    // cannot be remembered the change is dropped. In any case the editor is idle afterwards, and says so.
    virtual void EndOperation(const Action& change) = 0;

    virtual void SetFormSize(SIZE size) = 0;

protected:
    ~EditorServices() = default;
};

// Posted to the editor's window, so that the menu opens once the click that asked for it is over.
inline constexpr UINT ShowContextMenuMessage = WM_APP;

} // namespace qv::AxFormEditor
