#pragma once

#include "qv_forms.h"

namespace designer
{

// Replaces the editor's form by a small working one, with nothing but automation. Throws on failure.
void BuildSampleForm(IFormEditor2& editor);

} // namespace designer
