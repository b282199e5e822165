#include "forms/editor/form_editor.h"
#include "forms/foundation/entry_points.h"
#include "forms/resources/resource.h"
#include "forms/script/simple_script_editor.h"
#include "forms/script/simple_script_editor_page.h"

namespace qv
{
namespace
{

constexpr ClassEntry ObjectMap[] = {
    {CLSID_SimpleScriptEditor, L"SimpleScriptEditor", IDR_SCRIPT_EDITOR,
     CreateInstance<AxSimpleScriptEditor::CSimpleScriptEditor>, IDB_SCRIPT_EDITOR},
    {CLSID_PropPageSimpleScriptEditor, L"PropPageSimpleScriptEditor", IDR_SCRIPT_EDITOR_PAGE,
     CreateInstance<CPropPageSimpleScriptEditor>},
    {CLSID_FormEditor, L"FormEditor", IDR_FORM_EDITOR, CreateInstance<AxFormEditor::CFormEditor>, IDB_FORM_EDITOR},
};

} // namespace

const Server ThisServer{L"QvForms", ObjectMap};

} // namespace qv
