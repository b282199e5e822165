#pragma once

#include "platform/com/stock_types.h"

#include <vector>

namespace qv
{

// Every registered ActiveX control, once. Throws when the categories manager cannot be asked.
//
// The manager is meant to count a class's "Control" key as membership of CATID_Control. One that
// does not would hide our own controls, so the classes that it has left out are added.
std::vector<CLSID> ControlClasses();

} // namespace qv
