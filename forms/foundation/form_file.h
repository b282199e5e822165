#pragma once

#include "platform/com/com_ptr.h"

namespace qv
{

// A compound file with the one stream that holds a form.
struct FormFile
{
    // Both throw CHResult with E_FAIL. Create replaces a file that is there.
    static FormFile Open(const wchar_t* path);
    static FormFile Create(const wchar_t* path);

    ComPtr<IStorage> storage;
    ComPtr<IStream> stream;
};

} // namespace qv
