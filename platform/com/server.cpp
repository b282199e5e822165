#include "platform/com/server.h"

#include "platform/com/values.h"

namespace qv
{
namespace
{

class ClassFactory : public Implements<IClassFactory>
{
public:
    explicit ClassFactory(CreateFunction create) : m_create(create) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (FAILED(CopyOut(object, nullptr)))
            return E_POINTER;
        return outer && iid != IID_IUnknown ? CLASS_E_NOAGGREGATION : m_create(outer, iid, object);
    }

    STDMETHODIMP LockServer(BOOL lock) override
    {
        lock ? Module::Lock() : Module::Unlock();
        return S_OK;
    }

private:
    CreateFunction m_create;
};

TLIBATTR AttributesOf(ITypeLib& library)
{
    TLIBATTR* held = nullptr;
    RequireOk(library.GetLibAttr(&held));
    const TLIBATTR attributes = *held;
    library.ReleaseTLibAttr(held);
    return attributes;
}

HRESULT UpdateClass(const ClassEntry& entry, const wchar_t* library, REFGUID typeLibrary, Registration action)
{
    const Replacements replacements{
        {L"APPID", L""},
        {L"BITMAP", std::to_wstring(entry.toolboxBitmap)},
        {L"CLSID", GuidText(entry.id)},
        {L"FriendlyName", entry.name},
        {L"LIBRARY", library},
        {L"MODULE", Module::Path()},
        {L"MODULEGUID", GuidText(typeLibrary)},
        {L"MODULETYPE", L"InprocServer32"},
    };
    const std::string_view ascii = Module::Resource(L"REGISTRY", entry.registryScript);
    return RunRegistryScript(std::wstring(ascii.begin(), ascii.end()), replacements, action);
}

// The key under which this build's kind of system finds the library. The other architecture's build keeps
// one beside it, under the same version.
std::wstring LibraryKey(const TLIBATTR& library)
{
    wchar_t path[128];
    swprintf(path, std::size(path), L"TypeLib\\%ls\\%x.%x\\%lx\\%ls", GuidText(library.guid).c_str(),
             library.wMajorVerNum, library.wMinorVerNum, static_cast<unsigned long>(library.lcid),
             library.syskind == SYS_WIN64 ? L"win64" : L"win32");
    return path;
}

HRESULT UnregisterLibrary(const TLIBATTR& library)
{
    // Unregistering twice is no failure, but UnRegisterTypeLib would call it one. QueryPathOfRegTypeLib
    // cannot tell: it falls back on the other architecture's entry.
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, LibraryKey(library).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return S_OK;
    RegCloseKey(key);
    return UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, library.syskind);
}

} // namespace

HRESULT Server::GetClassObject(REFCLSID id, REFIID iid, void** object) const noexcept
{
    if (FAILED(CopyOut(object, nullptr)))
        return E_POINTER;
    for (const ClassEntry& entry : objectMap)
    {
        if (entry.id == id && entry.create)
            return NoThrow([&] { return MakeObject<ClassFactory>(entry.create)->QueryInterface(iid, object); });
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT Server::UpdateRegistry(Registration action) const noexcept
{
    return NoThrow([&] {
        const ComPtr<ITypeLib> types = Module::TypeLibrary();
        const TLIBATTR attributes = AttributesOf(*types);
        for (const ClassEntry& entry : objectMap)
        {
            if (const HRESULT result = UpdateClass(entry, library, attributes.guid, action); FAILED(result))
                return result;
        }
        return action == Registration::Add ? RegisterTypeLib(types.Get(), Module::Path().data(), nullptr)
                                           : UnregisterLibrary(attributes);
    });
}

} // namespace qv
