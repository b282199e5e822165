#pragma once

#include "platform/com/object.h"
#include "platform/window/dialog.h"

#include <vector>

namespace qv
{

// A page's dialog template and the three strings that describe it.
struct PageResources
{
    UINT dialog;
    UINT title;
    UINT helpFile;
    UINT docString;
};

// A property page, short of Apply and the handlers of its dialog.
class PropertyPage : public Implements<IPropertyPage>, protected Dialog
{
public:
    void FinalRelease() { Deactivate(); }

    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP Activate(HWND parent, LPCRECT rect, BOOL modal) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(LPCRECT rect) override;
    STDMETHODIMP IsPageDirty() override { return m_dirty ? S_OK : S_FALSE; }
    // Leaves help to the frame, which knows the help file from GetPageInfo.
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG* message) override;

protected:
    explicit PropertyPage(const PageResources& resources) noexcept : Dialog(resources.dialog), m_resources(resources) {}

    // Keeps WS_EX_CONTROLPARENT in the dialog's extended style, so that Tab finds its way into the page.
    Reply OnMessage(const Message& message) override;
    ComPtr<IUnknown> KeepAlive() noexcept override { return Self(); }

    size_t ObjectCount() const noexcept { return m_objects.size(); }

    // Null unless the page has exactly one object and that object has the interface.
    template <class Interface>
    ComPtr<Interface> SoleObject() const noexcept
    {
        return m_objects.size() == 1 ? Query<Interface>(m_objects.front()) : nullptr;
    }

    // The site hears of it when a clean page becomes dirty.
    void SetDirty(bool dirty);

private:
    const PageResources m_resources;
    ComPtr<IPropertyPageSite> m_site;
    std::vector<ComPtr<IUnknown>> m_objects;
    bool m_dirty = false;
};

} // namespace qv
