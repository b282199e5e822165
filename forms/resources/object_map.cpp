#include "forms/editor/extended_page.h"
#include "forms/editor/form_editor.h"
#include "forms/editor/general_page.h"
#include "forms/foundation/entry_points.h"
#include "forms/resources/resource.h"
#include "forms/script/simple_script_editor.h"
#include "forms/script/simple_script_editor_page.h"
#include "forms/viewer/form_viewer.h"
#include "forms/viewer/form_viewer_page.h"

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
    {CLSID_PropPageFormEditor, L"PropPageFormEditor", IDR_FORM_EDITOR_PAGE, CreateInstance<CPropPageFormEditor>},
    {CLSID_PropPageExtended, L"PropPageExtended", IDR_EXTENDED_PAGE, CreateInstance<CPropPageExtended>},
    {CLSID_FormViewer, L"FormViewer", IDR_FORM_VIEWER, CreateInstance<AxFormViewer::CFormViewer>, IDB_FORM_VIEWER},
    {CLSID_PropPageFormViewer, L"PropPageFormViewer", IDR_FORM_VIEWER_PAGE, CreateInstance<CPropPageFormViewer>},
    {CLSID_EventSinkPassThrough, L"EventSinkPassThrough", IDR_EVENT_SINK_PASS_THROUGH},
    {CLSID_FormEditorItemDetails, L"FormEditorItemDetails", IDR_EDITOR_ITEM_DETAILS},
    {CLSID_FormEditorItemCollection, L"FormEditorItemCollection", IDR_EDITOR_ITEM_COLLECTION},
    {CLSID_FormViewerItemDetails, L"FormViewerItemDetails", IDR_VIEWER_ITEM_DETAILS},
    {CLSID_FormViewerItemCollection, L"FormViewerItemCollection", IDR_VIEWER_ITEM_COLLECTION},
};

} // namespace

const Server ThisServer{L"QvForms", ObjectMap};

} // namespace qv
