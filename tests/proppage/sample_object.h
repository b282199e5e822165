#pragma once

#include "platform/com/connection_point.h"
#include "tests/support/spies.h"

#include <map>

namespace qv::test
{

// The listed properties of DSample.
enum SampleProperty : DISPID
{
    TextId,
    RatioId,
    TagId,
    AlignId,
    WidthId,
    SpeedId,
    FontId,
    PictureId,
    CountId,
    BackColorId = DISPID_BACKCOLOR,
    EnabledId = DISPID_ENABLED
};

// A DSample that takes whatever it is given, unconverted. It reports changes only when it is told to.
class SampleObject : public Implements<IDispatch, IPerPropertyBrowsing, ConnectionPointContainer>
{
public:
    SampleObject();

    ComPtr<ITypeInfo> type;
    // A property that is missing here cannot be read.
    std::map<DISPID, Variant> values;
    // An entry whose value is empty cannot be read.
    std::map<DISPID, std::vector<std::pair<std::wstring, Variant>>> predefined;
    PropertyNotifier notifier{*this};

    // Since the last call, each as its type and text: "I4 7", "BSTR hello", "DISPATCH by reference".
    Log TakeWrites() { return std::exchange(m_writes, {}); }
    bool HasListener();

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return CopyOut(count, 1U); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return type.CopyTo(info); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

    STDMETHODIMP GetDisplayString(DISPID, BSTR* text) override { return NullOut(text, E_NOTIMPL); }
    STDMETHODIMP MapPropertyToPage(DISPID, CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) override;
    STDMETHODIMP GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) override;

private:
    Log m_writes;
};

} // namespace qv::test
