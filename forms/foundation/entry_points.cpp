/*
 * Exports the entry points of a COM server library and passes their work on to ThisServer and
 * Module.
 */
#include "forms/foundation/entry_points.h"

#include <new>

using namespace qv;

namespace
{

struct OutOfMemory : std::bad_alloc
{
    const char* what() const noexcept override { return "bad allocation"; }
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* processIsEnding)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        DisableThreadLibraryCalls(instance);
        // The C++ runtime is linked in, so this handler is the library's alone.
        std::set_new_handler([] { throw OutOfMemory(); });
        if (ThisServer.onAttach)
            ThisServer.onAttach();
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        std::set_new_handler(nullptr);
        // The pointer is not null when the whole process ends. Other threads are gone by then and
        // may have left locks held, so cleaning up is only done when the library itself is
        // unloaded.
        if (!processIsEnding)
            Module::Terminate();
    }
    return TRUE;
}

STDAPI DllCanUnloadNow()
{
    // S_OK allows COM to unload the library.
    return Module::IsLocked() ? S_FALSE : S_OK;
}

STDAPI DllGetClassObject(REFCLSID id, REFIID iid, void** object)
{
    return ThisServer.GetClassObject(id, iid, object);
}

STDAPI DllRegisterServer()
{
    return ThisServer.UpdateRegistry(Registration::Add);
}

STDAPI DllUnregisterServer()
{
    return ThisServer.UpdateRegistry(Registration::Remove);
}
