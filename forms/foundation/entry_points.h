#pragma once

#include "platform/com/server.h"

namespace qv
{

// Each library defines this. The entry points that stand on it are the same for all.
extern const Server ThisServer;

} // namespace qv
