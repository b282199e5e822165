#include "forms/foundation/entry_points.h"

namespace qv
{

const Server ThisServer{L"QvForms", {}};

} // namespace qv
