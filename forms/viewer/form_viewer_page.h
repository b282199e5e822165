#pragma once

#include "forms/foundation/shared_handlers.h"
#include "forms/resources/resource.h"

#include "qv_forms.h"

namespace qv
{

class CPropPageFormViewer : public BorderPage<IFormViewer>
{
public:
    CPropPageFormViewer()
        : BorderPage({IDD_FORM_VIEWER_PAGE, IDS_FORM_VIEWER_PAGE_TITLE, IDS_FORM_VIEWER_PAGE_HELP_FILE,
                      IDS_FORM_VIEWER_PAGE_DOC})
    {}
};

} // namespace qv
