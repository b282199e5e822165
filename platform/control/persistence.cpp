#include "platform/control/persistence.h"

#include "platform/com/dispatch.h"
#include "platform/com/stream.h"
#include "platform/compat/null_text.h"
#include "platform/control/variant_stream.h"

#include <algorithm>

namespace qv
{
namespace
{

constexpr DWORD StreamVersion = 0x0710;
constexpr wchar_t ContentsName[] = L"Contents";

Variant ValueOf(IDispatch* object, const PersistedProperty& property)
{
    Variant value;
    RequireOk(GetProperty(object, property.id, value));
    RestoreNullText(object, property.id, value);
    return value;
}

} // namespace

// What every load and save has in common. The body gets the object's IDispatch, and throws to fail.
template <class Body>
HRESULT Persistence::Transfer(const void* medium, bool leavesClean, Body&& body) noexcept
{
    if (!medium)
        return E_POINTER;
    const ComPtr<IDispatch> self = Query<IDispatch>(this);
    if (!self || FAILED(NoThrow([&] { body(self.Get()); })))
        return E_FAIL;
    if (leavesClean)
        m_dirty = false;
    return S_OK;
}

HRESULT Persistence::Load(IStream* stream)
{
    return Transfer(stream, true, [&](IDispatch* self) {
        Require(ReadValue<DWORD>(stream) <= StreamVersion);
        for (const PersistedField& field : PersistedFields())
            *field.value = ReadValue<LONG>(stream);
        for (const PersistedProperty& property : m_properties)
            RequireOk(PutProperty(self, property.id, ReadVariant(stream)));
    });
}

// The bytes are gathered first and written in one go, and the caller hears the stream's own failure.
HRESULT Persistence::Save(IStream* stream, BOOL clearDirty)
{
    ComPtr<IStream> bytes;
    const HRESULT gathered = Transfer(stream, false, [&](IDispatch* self) {
        bytes = MemoryStream();
        WriteValue(bytes.Get(), StreamVersion);
        for (const PersistedField& field : PersistedFields())
            WriteValue(bytes.Get(), *field.value);
        for (const PersistedProperty& property : m_properties)
            WriteVariant(bytes.Get(), ValueOf(self, property));
    });
    if (FAILED(gathered))
        return gathered;
    const HRESULT written = CopyWhole(bytes.Get(), stream);
    if (SUCCEEDED(written) && clearDirty)
        m_dirty = false;
    return written;
}

HRESULT Persistence::GetSizeMax(ULARGE_INTEGER* size)
{
    return Transfer(size, false, [&](IDispatch*) {
        const ComPtr<IStream> trial = MemoryStream();
        RequireOk(Save(trial.Get(), FALSE));
        size->QuadPart = StreamSize(trial.Get());
    });
}

HRESULT Persistence::Load(IStorage* storage)
{
    if (!storage)
        return E_POINTER;
    ComPtr<IStream> stream;
    const HRESULT opened =
        storage->OpenStream(ContentsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Put());
    return FAILED(opened) ? opened : Load(stream.Get());
}

HRESULT Persistence::Save(IStorage* storage, BOOL sameAsLoad)
{
    if (!storage)
        return E_POINTER;
    ComPtr<IStream> stream;
    const HRESULT created =
        storage->CreateStream(ContentsName, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, stream.Put());
    return FAILED(created) ? created : Save(stream.Get(), sameAsLoad);
}

// What the bag does not hold keeps the value it has.
HRESULT Persistence::Load(IPropertyBag* bag, IErrorLog* log)
{
    return Transfer(bag, true, [&](IDispatch* self) {
        for (const PersistedField& field : PersistedFields())
        {
            Variant value = ULONG{0};
            if (SUCCEEDED(bag->Read(field.name, &value, log)))
                *field.value = value.As(VT_UI4).lVal;
        }
        for (const PersistedProperty& property : m_properties)
        {
            // A bag converts to the type that it is asked for.
            Variant value;
            value.vt = ValueOf(self, property).vt;
            if (SUCCEEDED(bag->Read(property.name, &value, log)))
                RequireOk(PutProperty(self, property.id, value));
        }
    });
}

HRESULT Persistence::Save(IPropertyBag* bag, BOOL clearDirty, BOOL)
{
    return Transfer(bag, clearDirty, [&](IDispatch* self) {
        const auto write = [&](const wchar_t* name, Variant value) { RequireOk(bag->Write(name, &value)); };
        for (const PersistedField& field : PersistedFields())
            write(field.name, static_cast<ULONG>(*field.value));
        for (const PersistedProperty& property : m_properties)
            write(property.name, ValueOf(self, property));
    });
}

HRESULT Persistence::GetPages(CAUUID* pages)
{
    if (FAILED(CopyOut(pages, CAUUID{})))
        return E_POINTER;
    for (const PersistedProperty& property : m_properties)
    {
        if (!property.page || std::count(pages->pElems, pages->pElems + pages->cElems, *property.page) != 0)
            continue;
        if (!pages->pElems)
            pages->pElems = static_cast<CLSID*>(CoTaskMemAlloc(m_properties.size() * sizeof(CLSID)));
        if (!pages->pElems)
            return E_OUTOFMEMORY;
        pages->pElems[pages->cElems++] = *property.page;
    }
    return S_OK;
}

} // namespace qv
