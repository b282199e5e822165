/*
 * Lists the ten control classes of the module and hands the list, a name and RegisterButtonClass
 * to one Server object. A new control is made known by a row in ObjectMap.
 */
#include "controls/button_frame.h"
#include "controls/classes.h"
#include "controls/resources/resource.h"
#include "forms/foundation/entry_points.h"

namespace qv
{
namespace
{

// The class id and the creation function of a row must belong to the same control: nothing here
// checks one against the other.
const ClassEntry ObjectMap[] = {
    {CLSID_CQvButton, L"QvButton", IDR_CONTROL, CreateQvButton, IDB_TOOLBOX},
    {CLSID_CQvCheckBox, L"QvCheckBox", IDR_CONTROL, CreateQvCheckBox, IDB_TOOLBOX},
    {CLSID_CQvComboBox, L"QvComboBox", IDR_CONTROL, CreateQvComboBox, IDB_TOOLBOX},
    {CLSID_CQvHorzScrollBar, L"QvHorzScrollBar", IDR_CONTROL, CreateQvHorzScrollBar, IDB_TOOLBOX},
    {CLSID_CQvLabel, L"QvLabel", IDR_CONTROL, CreateQvLabel, IDB_TOOLBOX},
    {CLSID_CQvListBox, L"QvListBox", IDR_CONTROL, CreateQvListBox, IDB_TOOLBOX},
    {CLSID_CQvPicture, L"QvPicture", IDR_CONTROL, CreateQvPicture, IDB_TOOLBOX},
    {CLSID_CQvRadioButton, L"QvRadioButton", IDR_CONTROL, CreateQvRadioButton, IDB_TOOLBOX},
    {CLSID_CQvTextBox, L"QvTextBox", IDR_CONTROL, CreateQvTextBox, IDB_TOOLBOX},
    {CLSID_CQvVertScrollBar, L"QvVertScrollBar", IDR_CONTROL, CreateQvVertScrollBar, IDB_TOOLBOX},
};

} // namespace

const Server ThisServer{L"QvControlPack", ObjectMap, RegisterButtonClass};

} // namespace qv
