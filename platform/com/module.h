#pragma once

#include "platform/com/com_ptr.h"

#include <string>

// The library (or program) that this code is linked into.
namespace qv::Module
{

HINSTANCE Instance() noexcept;
std::wstring Path();

// Living objects and server locks keep the library loaded.
void Lock() noexcept;
void Unlock() noexcept;
bool IsLocked() noexcept;

// A type of the module's own type libraries: the one that is registered, and those of the pieces
// that the module is made of. They are read from the module's resources, so they are there whether
// or not the library is registered. Throws when there is no such type.
ComPtr<ITypeInfo> TypeInfo(REFGUID type);
// The first of them, which registration names.
ComPtr<ITypeLib> TypeLibrary();

// A resource's bytes, which stay valid while the module is loaded. Throws when it is missing.
std::string_view Resource(const wchar_t* type, UINT id);
std::wstring String(UINT id);

// Registers a window class of the module, which goes again when the module does.
bool RegisterWindowClass(WNDCLASSA description) noexcept;

// One of the module's accelerator tables, loaded at the first call and shared by every caller until the
// module goes: some systems make a new table at every load, and each takes an entry of the window manager's
// small table. Throws when there is no such resource.
HACCEL AcceleratorTable(UINT id);

// Gives back all that the functions above have kept.
void Terminate() noexcept;

} // namespace qv::Module
