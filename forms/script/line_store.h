#pragma once

#include "platform/com/object.h"
#include "platform/window/window_ref.h"

#include "qv_forms.h"

namespace qv::AxSimpleScriptEditor
{

// The line interfaces of a script editor, served from a multi-line edit window. It keeps no copy of
// the text, and fails with E_FAIL while there is no window.
class LineStore : public Implements<IScriptBuffer, IScriptNavigation, IScriptState>
{
public:
    STDMETHODIMP LockExternal(LONG lock) override;
    STDMETHODIMP GetLineCount(ULONG* count) override;
    STDMETHODIMP FindText(ULONG start, LPWSTR text, LONG* found, ULONG* line) override;
    STDMETHODIMP InsertLines(ULONG start, ULONG count, LPWSTR* inserted) override;
    STDMETHODIMP GetLines(ULONG start, ULONG count, LPWSTR** copies) override;
    STDMETHODIMP DeleteLines(ULONG start, ULONG count) override;
    STDMETHODIMP ModifyLines(ULONG, ULONG, ULONG, LPWSTR*) override { return E_NOTIMPL; }

    STDMETHODIMP GoToLine(ULONG line) override;

protected:
    virtual WindowRef EditWindow() const noexcept = 0;

private:
    bool IsLocked() const noexcept { return LockCount != 0; }

    template <class Body>
    HRESULT WithLines(Body&& body) noexcept;

    ULONG LockCount = 0;
};

} // namespace qv::AxSimpleScriptEditor
