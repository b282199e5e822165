#pragma once

#include "platform/com/object.h"

#include <span>
#include <vector>

namespace qv
{

inline constexpr CLSID StockFontPage{0x7EBDAAE0, 0x8120, 0x11CF, {0x89, 0x9F, 0x00, 0xAA, 0x00, 0x68, 0x8B, 0x10}};
inline constexpr CLSID StockColorPage{0x7EBDAAE1, 0x8120, 0x11CF, {0x89, 0x9F, 0x00, 0xAA, 0x00, 0x68, 0x8B, 0x10}};

// One row of a property map: a property that is saved and loaded through the object's own IDispatch.
struct PersistedProperty
{
    const wchar_t* name;
    DISPID id;
    const CLSID* page = nullptr;
};

// A 32-bit member that is stored as it is, ahead of the properties.
struct PersistedField
{
    const wchar_t* name;
    LONG* value;
};

// Saves and loads an object by its property map, and names the property pages that the map mentions.
// A stream holds a version, the fields and the properties; a storage holds that stream as "Contents".
class Persistence : public Implements<Extends<IPersistStreamInit, IPersist>, IPersistStorage, IPersistPropertyBag,
                                      ISpecifyPropertyPages>
{
public:
    STDMETHODIMP GetClassID(CLSID* id) override { return CopyOut(id, m_classId); }
    STDMETHODIMP IsDirty() override { return m_dirty ? S_OK : S_FALSE; }
    STDMETHODIMP InitNew() override { return S_OK; }

    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

    STDMETHODIMP InitNew(IStorage*) override { return InitNew(); }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }

    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    STDMETHODIMP GetPages(CAUUID* pages) override;

protected:
    Persistence(REFCLSID classId, std::span<const PersistedProperty> properties) noexcept
        : m_classId(classId), m_properties(properties)
    {}

    virtual std::vector<PersistedField> PersistedFields() = 0;

    REFCLSID ClassId() const noexcept { return m_classId; }
    void SetDirty() noexcept { m_dirty = true; }

private:
    template <class Body>
    HRESULT Transfer(const void* medium, bool leavesClean, Body&& body) noexcept;

    const CLSID& m_classId;
    std::span<const PersistedProperty> m_properties;
    bool m_dirty = false;
};

} // namespace qv
