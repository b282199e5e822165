/*
 * Gives the rest of the library its own handle, path, resources and type information, and counts
 * what keeps it loaded. Type information, window classes and accelerator tables are remembered in
 * one block, made on first use under keptLock and given back by Terminate. The lock count is
 * atomic and stands apart from that block.
 */
#include "platform/com/module.h"

#include "platform/com/lock.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// The linker places this symbol at the start of the module's image, and that address is the
// module's handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace qv::Module
{
namespace
{

struct KnownType
{
    GUID id;
    ComPtr<ITypeInfo> info;
};

struct KnownTable
{
    UINT id;
    HACCEL table;
};

struct Kept
{
    std::vector<KnownType> types;
    std::vector<ATOM> windowClasses;
    std::vector<KnownTable> acceleratorTables;
};

std::atomic<long> lockCount;
SlimLock keptLock;

// Not a static object: when the process ends, other libraries are past being called by a destructor.
Kept* kept;

// The caller holds keptLock, since both the first allocation and the lists are shared between
// threads.
Kept& KeptThings()
{
    if (!kept)
        kept = new Kept;
    return *kept;
}

// No exception may pass through the system's code that calls this.
BOOL CALLBACK AddResourceNumber(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR numbers) noexcept
{
    auto& found = *reinterpret_cast<std::vector<UINT>*>(numbers);
    return SUCCEEDED(NoThrow([&] {
        // A resource has either a number or a name. Named ones are passed over, because the paths
        // built below need a number.
        if (IS_INTRESOURCE(name))
            found.push_back(static_cast<UINT>(reinterpret_cast<UINT_PTR>(name)));
    }));
}

// The module's type libraries as LoadTypeLibEx names them: the path, a backslash and the resource number.
std::vector<std::wstring> TypeLibraryPaths()
{
    std::vector<UINT> numbers;
    EnumResourceNamesW(Instance(), L"TYPELIB", AddResourceNumber, reinterpret_cast<LONG_PTR>(&numbers));
    // Sorting fixes the order of the search by number: resources 10, 1 and 2 of a.dll give
    // a.dll\1, a.dll\2 and a.dll\10.
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::wstring> paths;
    paths.reserve(numbers.size());
    for (const UINT number : numbers)
        paths.push_back(Path() + L"\\" + std::to_wstring(number));
    return paths;
}

} // namespace

HINSTANCE Instance() noexcept
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring Path()
{
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2))
    {
        const DWORD length = GetModuleFileNameW(Instance(), path.data(), static_cast<DWORD>(path.size()));
        Require(length != 0);
        // A cut-off path returns the full buffer size, so only a smaller length proves it whole. A
        // path of 300 characters fills the first 260, then fits in 520.
        if (length < path.size())
            return path.substr(0, length);
    }
}

void Lock() noexcept
{
    ++lockCount;
}

void Unlock() noexcept
{
    --lockCount;
}

bool IsLocked() noexcept
{
    return lockCount != 0;
}

ComPtr<ITypeLib> TypeLibrary()
{
    ComPtr<ITypeLib> library;
    // A path without a resource number loads the first type library, and REGKIND_NONE leaves the
    // registry alone.
    RequireOk(LoadTypeLibEx(Path().c_str(), REGKIND_NONE, library.Put()));
    return library;
}

ComPtr<ITypeInfo> TypeInfo(REFGUID type)
{
    // The lock is held through the loading too, so two threads cannot add the same type twice. A
    // failed search is not remembered and runs in full again next time.
    const std::lock_guard guard(keptLock);
    const std::vector<KnownType>& known = KeptThings().types;
    if (const auto found =
            std::find_if(known.begin(), known.end(), [&](const KnownType& each) { return each.id == type; });
        found != known.end())
        return found->info;

    for (const std::wstring& library : TypeLibraryPaths())
    {
        ComPtr<ITypeLib> types;
        ComPtr<ITypeInfo> info;
        if (SUCCEEDED(LoadTypeLibEx(library.c_str(), REGKIND_NONE, types.Put())) &&
            SUCCEEDED(types->GetTypeInfoOfGuid(type, info.Put())))
        {
            KeptThings().types.push_back({type, info});
            return info;
        }
    }
    throw std::exception();
}

std::string_view Resource(const wchar_t* type, UINT id)
{
    const HRSRC resource = FindResourceW(Instance(), MAKEINTRESOURCEW(id), type);
    Require(resource);
    const void* const bytes = LockResource(LoadResource(Instance(), resource));
    const DWORD size = SizeofResource(Instance(), resource);
    // A failed load reaches this check as a null pointer, since LockResource passes null on.
    Require(bytes && size != 0);
    return {static_cast<const char*>(bytes), size};
}

std::wstring String(UINT id)
{
    // Without a buffer size the call points at the resource itself, however long the text is.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(Instance(), id, reinterpret_cast<wchar_t*>(&text), 0);
    Require(length > 0);
    // String resources have no terminating null, so the length marks where the text ends.
    return {text, static_cast<size_t>(length)};
}

bool RegisterWindowClass(WNDCLASSA description) noexcept
{
    description.hInstance = Instance();
    return SUCCEEDED(NoThrow([&] {
        const std::lock_guard guard(keptLock);
        const ATOM windowClass = RegisterClassA(&description);
        Require(windowClass != 0);
        KeptThings().windowClasses.push_back(windowClass);
    }));
}

HACCEL AcceleratorTable(UINT id)
{
    const std::lock_guard guard(keptLock);
    std::vector<KnownTable>& known = KeptThings().acceleratorTables;
    if (const auto found =
            std::find_if(known.begin(), known.end(), [&](const KnownTable& each) { return each.id == id; });
        found != known.end())
        return found->table;
    // Making room first means that a failed allocation throws before there is a table to lose; the
    // push_back below then needs no memory.
    known.reserve(known.size() + 1);
    const HACCEL table = LoadAcceleratorsA(Instance(), MAKEINTRESOURCEA(id));
    Require(table);
    known.push_back({id, table});
    return table;
}

void Terminate() noexcept
{
    // No lock is taken here, so no other thread may still be using these functions. Windows of the
    // kept classes must be gone too, because a class with a living window cannot be unregistered.
    if (!kept)
        return;
    for (const ATOM windowClass : kept->windowClasses)
        UnregisterClassA(MAKEINTRESOURCEA(windowClass), Instance());
    // A table belongs to no thread, so it can go from whichever one unloads the library.
    for (const KnownTable& each : kept->acceleratorTables)
        DestroyAcceleratorTable(each.table);
    // The pointer is cleared before the type information is released, and a second call finds
    // nothing to do.
    delete std::exchange(kept, nullptr);
}

} // namespace qv::Module
