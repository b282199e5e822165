#include "forms/editor/form_properties_accessor.h"

#include "forms/foundation/hresult.h"

namespace qv
{

HRESULT CFormPropertiesAccessor::put_FormEditor(IFormEditor* editor)
{
    m_editor = editor;
    return S_OK;
}

HRESULT CFormPropertiesAccessor::get_BackColor(OLE_COLOR* color)
{
    return GetColor(&IFormEditor::get_FormBackColor, color);
}

HRESULT CFormPropertiesAccessor::put_BackColor(OLE_COLOR color)
{
    return PutColor(&IFormEditor::put_FormBackColor, color, DISPID_BACKCOLOR);
}

HRESULT CFormPropertiesAccessor::get_ForeColor(OLE_COLOR* color)
{
    return GetColor(&IFormEditor::get_FormForeColor, color);
}

HRESULT CFormPropertiesAccessor::put_ForeColor(OLE_COLOR color)
{
    return PutColor(&IFormEditor::put_FormForeColor, color, DISPID_FORECOLOR);
}

HRESULT CFormPropertiesAccessor::GetColor(decltype(&IFormEditor::get_FormBackColor) get, OLE_COLOR* color) const
{
    return ComBoundary([&] {
        Require(m_editor, E_FAIL);
        Require(color, E_POINTER);
        RequireOk((*m_editor.*get)(color), E_FAIL);
    });
}

HRESULT CFormPropertiesAccessor::PutColor(decltype(&IFormEditor::put_FormBackColor) put, OLE_COLOR color,
                                          DISPID property)
{
    const ComPtr<IUnknown> self = Self();
    return ComBoundary([&] {
        Require(m_editor, E_FAIL);
        RequireOk((*m_editor.*put)(color), E_FAIL);
        m_propertySinks.Changed(property);
    });
}

} // namespace qv
