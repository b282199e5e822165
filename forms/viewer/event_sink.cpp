#include "forms/viewer/event_sink.h"

#include "forms/foundation/hresult.h"
#include "forms/foundation/owned_ptr.h"
#include "forms/foundation/type_info.h"
#include "forms/viewer/event_scope.h"

namespace qv
{

// What the source holds in place of the sink, for as long as it likes.
class CEventSinkPassThrough : public Implements<IDispatch>
{
public:
    CEventSinkPassThrough(CEventSink& sink, REFIID events) : m_sink(&sink), m_events(events) {}

    void* FindInterface(REFIID iid) noexcept { return iid == m_events ? static_cast<IDispatch*>(this) : nullptr; }

    void ForgetSink() noexcept { m_sink = nullptr; }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_UNEXPECTED; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return NullOut(info, E_UNEXPECTED); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_UNEXPECTED; }

    STDMETHODIMP Invoke(DISPID event, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO*,
                        UINT*) override
    {
        return m_sink ? m_sink->Invoke(event, iid, flags, arguments, result) : S_OK;
    }

private:
    CEventSink* m_sink;
    const IID m_events;
};

namespace
{

OwnedSafeArray InDeclaredOrder(const DISPPARAMS& lastFirst)
{
    Require(lastFirst.cNamedArgs == 0 && (lastFirst.rgvarg || lastFirst.cArgs == 0));
    SAFEARRAYBOUND bound{lastFirst.cArgs, 0};
    OwnedSafeArray array(SafeArrayCreate(VT_VARIANT, 1, &bound));
    Require(array.get());
    const auto count = static_cast<LONG>(lastFirst.cArgs);
    for (LONG index = 0; index < count; ++index)
        RequireOk(SafeArrayPutElement(array.get(), &index, &lastFirst.rgvarg[count - 1 - index]));
    return array;
}

} // namespace

CEventSink::CEventSink() = default;

CEventSink::~CEventSink()
{
    if (m_passThrough)
        m_passThrough->ForgetSink();
    EventScope::Outlive(m_passThrough.Get());
    EventScope::Outlive(m_source.Get());
}

void CEventSink::Advise(const std::wstring& sourceName, IDispatch* source, CEventSinkNotifySink& notifySink)
{
    m_sourceName = sourceName;
    m_source = source;
    m_notifySink = &notifySink;

    const CTypeAttrHolder events(GetEventTypeInfo().Get());
    Require(events->typekind == TKIND_DISPATCH);
    m_passThrough = MakeObject<CEventSinkPassThrough>(*this, events->guid);
    RequireOk(m_connection.Connect(source, events->guid, m_passThrough->Self().Get()));
}

void CEventSink::Unadvise()
{
    RequireOk(m_connection.Disconnect());
}

HRESULT CEventSink::Invoke(DISPID event, REFIID iid, WORD flags, DISPPARAMS* arguments, VARIANT* result) noexcept
{
    const EventScope scope;
    return ComBoundary([&] {
        Require(iid == IID_NULL, DISP_E_UNKNOWNINTERFACE);
        Require(flags == DISPATCH_METHOD, E_UNEXPECTED);
        Require(arguments, E_POINTER);
        Variant unwanted;
        ForwardEvent(event, *arguments, result ? result : &unwanted);
    });
}

ComPtr<ITypeInfo> CEventSink::GetEventTypeInfo() const
{
    return GetDefaultSourceTypeInfo(GetCoClassTypeInfo(m_source.Get()).Get());
}

void CEventSink::ForwardEvent(DISPID event, const DISPPARAMS& arguments, VARIANT* result)
{
    const std::wstring eventName = GetMemberName(GetEventTypeInfo().Get(), event);
    const OwnedSafeArray array = InDeclaredOrder(arguments);
    // The name is copied, and nothing of this object is touched afterwards.
    NoThrow([&] { m_notifySink->OnEvent(std::wstring(m_sourceName), eventName, array.get(), result); });
}

} // namespace qv
