/*
 * Shows a property frame for the form or for one control, by putting together the list of page
 * class ids and passing it on with the object to edit.
 */
#include "forms/editor/property_frames.h"

#include "forms/editor/form_properties_accessor.h"
#include "platform/control/persistence.h"
#include "platform/control/property_frame.h"

#include "qv_prop_page_all.h"

namespace qv::AxFormEditor
{

void ShowFormProperties(HWND editorWindow, IFormEditor* editor)
{
    // The pages edit a COM object, so an accessor stands in for the form. It needs its editor
    // before the frame opens, and this reference holds it until the frame closes.
    const auto accessor = MakeObject<CFormPropertiesAccessor>();
    RequireOk(accessor->put_FormEditor(editor));
    const CLSID pages[] = {StockColorPage, CLSID_PropPageAll};
    RequireOk(ShowPropertyFrame(editorWindow, L"Form", accessor->Self().Get(), pages));
}

void ShowItemProperties(HWND editorWindow, IUnknown* control)
{
    // Also keeps the control alive should the host delete its item while the frame is open.
    const auto object = RequireInterface<IOleObject>(control);
    const std::wstring caption = ShortUserType(*object);
    std::vector<CLSID> pages = PropertyPagesOf(control);
    pages.insert(pages.end(), {CLSID_PropPageAll, CLSID_PropPageExtended});
    RequireOk(ShowPropertyFrame(editorWindow, caption, control, pages));
}

} // namespace qv::AxFormEditor
