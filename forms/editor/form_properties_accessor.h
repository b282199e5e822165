#pragma once

#include "platform/com/connection_point.h"
#include "platform/com/dispatch.h"

#include "qv_forms.h"

namespace qv
{

// Stands for the form in its property frame: the editor's two form colours under their stock names.
class CFormPropertiesAccessor : public Implements<Dual<IFormPropertiesAccessor>, ConnectionPointContainer>
{
public:
    STDMETHODIMP put_FormEditor(IFormEditor* editor) override;
    STDMETHODIMP get_BackColor(OLE_COLOR* color) override;
    STDMETHODIMP put_BackColor(OLE_COLOR color) override;
    STDMETHODIMP get_ForeColor(OLE_COLOR* color) override;
    STDMETHODIMP put_ForeColor(OLE_COLOR color) override;

private:
    HRESULT GetColor(decltype(&IFormEditor::get_FormBackColor) get, OLE_COLOR* color) const;
    HRESULT PutColor(decltype(&IFormEditor::put_FormBackColor) put, OLE_COLOR color, DISPID property);

    ComPtr<IFormEditor> m_editor;
    PropertyNotifier m_propertySinks{*this};
};

} // namespace qv
