/*
 * Carries events and property notices from an object to its connected sinks, and manages the
 * sink's end of such a link. Advise stores a sink under a new cookie, and Unadvise removes it by
 * that cookie. Events, edit requests and change notices all pass through WhileSinks, which walks a
 * copy of the list, so that sinks may connect or disconnect during a call. Connection finds the
 * point, calls Advise and keeps the cookie for Disconnect.
 */
#include "platform/com/connection_point.h"

#include "platform/com/dispatch.h"
#include "platform/com/enumerator.h"

#include <algorithm>
#include <iterator>

namespace qv
{
namespace
{

struct CopyConnectData
{
    using Stored = ConnectionPoint::Sink;
    using Element = CONNECTDATA;

    static HRESULT copy(CONNECTDATA* destination, const Stored* source) noexcept
    {
        destination->dwCookie = source->cookie;
        return source->object.CopyTo(&destination->pUnk);
    }
};

auto FindSink(std::vector<ConnectionPoint::Sink>& sinks, DWORD cookie)
{
    return std::find_if(sinks.begin(), sinks.end(), [&](const auto& sink) { return sink.cookie == cookie; });
}

HRESULT InvokeSink(IUnknown* sink, DISPID event, DISPPARAMS arguments, EXCEPINFO* exception)
{
    Variant result;
    // The cast relies on Advise, which stored the pointer that the sink gave for the point's own
    // interface.
    return static_cast<IDispatch*>(sink)->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments,
                                                 &result, exception, nullptr);
}

} // namespace

HRESULT ConnectionPointContainer::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    using PointEnumerator = Enumerator<IEnumConnectionPoints, CopyInterface<IConnectionPoint>>;
    // Each pointer copied into the list counts a reference on the container, so the enumerator
    // keeps the points alive. Building the list can throw, hence NoThrow.
    return NoThrow([&] { return PointEnumerator::Hand(points, {m_points.begin(), m_points.end()}); });
}

HRESULT ConnectionPointContainer::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    for (ConnectionPoint* const each : m_points)
    {
        if (each->m_iid == iid)
            return ComPtr(each).CopyTo(point);
    }
    return NullOut(point, CONNECT_E_NOCONNECTION);
}

ConnectionPoint::ConnectionPoint(ConnectionPointContainer& container, REFIID iid, Listed listed)
    : m_container(container), m_iid(iid)
{
    auto& points = container.m_points;
    // Searches and enumerations follow this order: with A and B listed, a C that comes First gives
    // C, A, B.
    points.insert(listed == Listed::First ? points.begin() : points.end(), this);
}

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** object)
{
    // A null object passes this test whatever the iid, and CopyTo answers it with E_POINTER.
    if (object && iid != IID_IUnknown && iid != IID_IConnectionPoint)
        return NullOut(object, E_NOINTERFACE);
    return ComPtr<IConnectionPoint>(this).CopyTo(object);
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    return ComPtr(&m_container).CopyTo(container);
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    // The cookie is zeroed first, so it reads 0 after the failures below.
    if (FAILED(CopyOut(cookie, 0)) || !sink)
        return E_POINTER;
    return NoThrow([&] {
        ComPtr<IUnknown> outgoing;
        if (FAILED(sink->QueryInterface(m_iid, outgoing.PutVoid())))
            return CONNECT_E_CANNOTCONNECT;
        // The count goes up before use, so the first sink gets cookie 1. Unadvise does not lower
        // it.
        m_sinks.push_back({++m_lastCookie, outgoing});
        *cookie = m_lastCookie;
        return S_OK;
    });
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie)
{
    const auto sink = FindSink(m_sinks, cookie);
    if (sink == m_sinks.end())
        return CONNECT_E_NOCONNECTION;
    // The sink's release may come back here, so it waits until the list is whole again.
    const ComPtr<IUnknown> leaving = sink->object;
    m_sinks.erase(sink);
    return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    return Enumerator<IEnumConnections, CopyConnectData>::Hand(connections, m_sinks);
}

bool ConnectionPoint::WhileSinks(const std::function<bool(IUnknown*)>& call)
{
    // With nobody connected the answer is true, so RequestEdit lets the edit go ahead.
    if (m_sinks.empty())
        return true;
    const ComPtr<IUnknown> source = &m_container;
    const std::vector<Sink> round = m_sinks;
    return std::all_of(round.begin(), round.end(), [&](const Sink& sink) {
        // A sink that has left the live list counts as passed. Say 1, 2 and 3 are connected, and 1
        // disconnects 2 and connects 4: then 3 is called next, and 4 is not in this round's copy.
        return FindSink(m_sinks, sink.cookie) == m_sinks.end() || call(sink.object.Get());
    });
}

void EventSource::Fire(DISPID event, std::initializer_list<Variant> arguments)
{
    // Invoke takes its arguments last first: for {a, b} the array holds b, then a.
    WhileSinks([&](IUnknown* sink) {
        // Each sink gets a copy of its own, in case one converts them in place.
        std::vector<Variant> lastFirst(std::rbegin(arguments), std::rend(arguments));
        InvokeSink(sink, event, {lastFirst.data(), nullptr, static_cast<UINT>(lastFirst.size()), 0}, nullptr);
        return true;
    });
}

void EventSource::FireUntilFailure(DISPID event)
{
    WhileSinks([&](IUnknown* sink) {
        ExceptionInfo exception;
        if (SUCCEEDED(InvokeSink(sink, event, {}, &exception)))
            return true;
        exception.Publish();
        return false;
    });
}

bool PropertyNotifier::RequestEdit(DISPID property)
{
    // Only S_FALSE refuses and ends the round; a failure code counts as consent.
    return WhileSinks(
        [&](IUnknown* sink) { return static_cast<IPropertyNotifySink*>(sink)->OnRequestEdit(property) != S_FALSE; });
}

void PropertyNotifier::Changed(DISPID property)
{
    WhileSinks([&](IUnknown* sink) {
        static_cast<IPropertyNotifySink*>(sink)->OnChanged(property);
        return true;
    });
}

HRESULT Connection::Connect(IUnknown* source, REFIID iid, IUnknown* sink) noexcept
{
    Disconnect();
    const auto container = Query<IConnectionPointContainer>(source);
    if (!container)
        return E_NOINTERFACE;

    ComPtr<IConnectionPoint> point;
    HRESULT result = container->FindConnectionPoint(iid, point.Put());
    if (SUCCEEDED(result))
        result = point->Advise(sink, &m_cookie);
    // The point is kept only after a successful Advise, or the destructor would try to end a
    // connection that was never made.
    if (SUCCEEDED(result))
        m_point = point;
    return result;
}

HRESULT Connection::Disconnect() noexcept
{
    // Ending the connection may release the sink that owns this object.
    const ComPtr<IConnectionPoint> point = std::exchange(m_point, nullptr);
    const HRESULT result = point ? point->Unadvise(m_cookie) : S_OK;
    // Members are touched after Unadvise only when it failed, because on success this object may
    // already be gone.
    if (FAILED(result))
        m_point = point;
    return result;
}

} // namespace qv
