#pragma once

#include "platform/com/stock_types.h"

// IAxWinHostWindow and IAxWinAmbientDispatch.
#include "qv_site.h"

namespace qv
{

// A hosting window answers these with a referenced IUnknown of its control or its site, or with 0.
UINT GetControlMessage() noexcept;
UINT GetHostMessage() noexcept;

} // namespace qv
