#pragma once

#include "forms/foundation/shared_handlers.h"
#include "forms/resources/resource.h"

#include "qv_forms.h"

namespace qv
{

class CPropPageSimpleScriptEditor : public BorderPage<ISimpleScriptEditor>
{
public:
    CPropPageSimpleScriptEditor()
        : BorderPage({IDD_SCRIPT_EDITOR_PAGE, IDS_SCRIPT_EDITOR_PAGE_TITLE, IDS_SCRIPT_EDITOR_PAGE_HELP_FILE,
                      IDS_SCRIPT_EDITOR_PAGE_DOC})
    {}
};

} // namespace qv
