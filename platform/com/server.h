#pragma once

#include "platform/com/object.h"
#include "platform/com/registrar.h"

#include <span>

namespace qv
{

using CreateFunction = HRESULT (*)(IUnknown* outer, REFIID iid, void** object) noexcept;

// One row of a server's object map.
struct ClassEntry
{
    const CLSID& id;
    const wchar_t* name;
    // A resource of type "REGISTRY". It may use %CLSID%, %FriendlyName% (the name above), %BITMAP%,
    // %LIBRARY%, %MODULE%, %MODULEGUID% (the type library), %MODULETYPE% and %APPID%.
    UINT registryScript;
    // CreateInstance<Class>, or null for a class that is registered but that only the server makes.
    CreateFunction create = nullptr;
    UINT toolboxBitmap = 0;
};

// What the entry points of an in-process server do.
struct Server
{
    // The first part of its program identifiers.
    const wchar_t* library;
    std::span<const ClassEntry> objectMap;
    // Runs when the library is loaded, under the loader lock.
    void (*onAttach)() noexcept = nullptr;

    HRESULT GetClassObject(REFCLSID id, REFIID iid, void** object) const noexcept;
    HRESULT UpdateRegistry(Registration action) const noexcept;
};

} // namespace qv
