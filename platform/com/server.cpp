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

HRESULT UnregisterLibrary(const TLIBATTR& library)
{
    // Unregistering twice is no failure, but UnRegisterTypeLib would call it one.
    Bstr path;
    if (FAILED(
            QueryPathOfRegTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, path.Put())))
        return S_OK;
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
