#pragma once

// The platform's COM and OLE declarations. Generated headers include this for stock_types.idl.

#include <windows.h>

#include <ole2.h>

#include <ocidl.h>
#include <olectl.h>
