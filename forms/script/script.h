#pragma once

#include "platform/com/dispatch.h"

#include "qv_forms.h"

#include <string>
#include <vector>

namespace qv
{

// The form editor's handle on a form's script. It holds no text: every member works on the lines of
// the script editor that the host has attached, and fails while there is none.
class CScript : public Implements<Dual<IScript2, IScript>>
{
public:
    STDMETHODIMP AddEventHandler(BSTR source, BSTR event, BSTR parameters) override;
    STDMETHODIMP IsEventHandled(BSTR source, BSTR event, VARIANT_BOOL* handled) override;
    STDMETHODIMP EditEventHandler(BSTR source, BSTR event) override;
    STDMETHODIMP EditLine(LONG line) override;
    STDMETHODIMP Reset() override;
    // Leaves the script as it was unless the whole section can be read.
    STDMETHODIMP LoadFromStream(IUnknown* source, LONG streamVersion) override;
    STDMETHODIMP SaveToStream(IUnknown* target) override;
    STDMETHODIMP get_Text(BSTR* text) override;
    STDMETHODIMP put_Text(BSTR text) override;
    STDMETHODIMP get_Editor(IUnknown** editor) override { return m_editor.CopyTo(editor); }
    STDMETHODIMP put_Editor(IUnknown* editor) override;
    STDMETHODIMP AddEventHandlerEx(BSTR source, BSTR event, BSTR parameters, BSTR body) override;

private:
    template <class Body>
    HRESULT WithEditorLocked(Body&& body) noexcept;

    HRESULT AddBlock(BSTR source, BSTR event, BSTR parameters, std::wstring_view body) noexcept;
    void ReplaceLines(IScriptBuffer& buffer, std::vector<std::wstring> lines);

    ComPtr<IUnknown> m_editor;
};

} // namespace qv
