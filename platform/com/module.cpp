#include "platform/com/module.h"

#include "platform/com/lock.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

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

struct Kept
{
    std::vector<KnownType> types;
    std::vector<ATOM> windowClasses;
};

std::atomic<long> lockCount;
SlimLock keptLock;

// Not a static object: when the process ends, other libraries are past being called by a destructor.
Kept* kept;

Kept& KeptThings()
{
    if (!kept)
        kept = new Kept;
    return *kept;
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
    RequireOk(LoadTypeLibEx(Path().c_str(), REGKIND_NONE, library.Put()));
    return library;
}

ComPtr<ITypeInfo> TypeInfo(REFGUID type)
{
    const std::lock_guard guard(keptLock);
    std::vector<KnownType>& types = KeptThings().types;
    const auto known = std::find_if(types.begin(), types.end(), [&](const KnownType& each) { return each.id == type; });
    if (known != types.end())
        return known->info;

    ComPtr<ITypeInfo> info;
    RequireOk(TypeLibrary()->GetTypeInfoOfGuid(type, info.Put()));
    types.push_back({type, info});
    return info;
}

std::string_view Resource(const wchar_t* type, UINT id)
{
    const HRSRC resource = FindResourceW(Instance(), MAKEINTRESOURCEW(id), type);
    Require(resource);
    const void* const bytes = LockResource(LoadResource(Instance(), resource));
    const DWORD size = SizeofResource(Instance(), resource);
    Require(bytes && size != 0);
    return {static_cast<const char*>(bytes), size};
}

std::wstring String(UINT id)
{
    // Without a buffer size the call points at the resource itself, however long the text is.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(Instance(), id, reinterpret_cast<wchar_t*>(&text), 0);
    Require(length > 0);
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

void Terminate() noexcept
{
    if (!kept)
        return;
    for (const ATOM windowClass : kept->windowClasses)
        UnregisterClassA(MAKEINTRESOURCEA(windowClass), Instance());
    delete std::exchange(kept, nullptr);
}

} // namespace qv::Module
