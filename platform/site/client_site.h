#pragma once

#include "platform/com/object.h"

namespace qv
{

// The client side of a container that keeps no documents: nothing to save, to name or to lay out
// again, and no container to offer unless a class says otherwise.
class PlainClientSite : public Extends<IOleClientSite>
{
public:
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override { return NullOut(moniker, E_NOTIMPL); }
    STDMETHODIMP GetContainer(IOleContainer** container) override { return NullOut(container, E_NOINTERFACE); }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
};

} // namespace qv
