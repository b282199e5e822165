#pragma once

#include "qv_forms.h"

// The two modal frames of the Properties command. They throw when they cannot be shown.
namespace qv::AxFormEditor
{

void ShowFormProperties(HWND editorWindow, IFormEditor* editor);

// The control's own pages, then the generic page and the one for the item's name.
void ShowItemProperties(HWND editorWindow, IUnknown* control);

} // namespace qv::AxFormEditor
