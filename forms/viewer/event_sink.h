#pragma once

#include "platform/com/connection_point.h"

#include <string>

namespace qv
{

class CEventSinkNotifySink
{
public:
    // `arguments` holds VARIANTs in their declared order. `result` is never null.
    virtual void OnEvent(const std::wstring& source, const std::wstring& event, SAFEARRAY* arguments,
                         VARIANT* result) = 0;

protected:
    ~CEventSinkNotifySink() = default;
};

class CEventSinkPassThrough;

// Hears the default events of any automation object and reports them by name. It may be deleted from
// inside the report.
class CEventSink final
{
public:
    CEventSink();
    CEventSink(const CEventSink&) = delete;
    ~CEventSink();

    // Both throw on failure.
    void Advise(const std::wstring& sourceName, IDispatch* source, CEventSinkNotifySink& notifySink);
    void Unadvise();

    HRESULT Invoke(DISPID event, REFIID iid, WORD flags, DISPPARAMS* arguments, VARIANT* result) noexcept;

private:
    ComPtr<ITypeInfo> GetEventTypeInfo() const;
    void ForwardEvent(DISPID event, const DISPPARAMS& arguments, VARIANT* result);

    std::wstring m_sourceName;
    ComPtr<IDispatch> m_source;
    CEventSinkNotifySink* m_notifySink = nullptr;
    ComPtr<CEventSinkPassThrough> m_passThrough;
    Connection m_connection;
};

} // namespace qv
