#pragma once

#include "platform/com/object.h"
#include "platform/com/values.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace qv
{

class ConnectionPoint;

// The base of a class with outgoing interfaces. Its points are members that enter themselves here.
class ConnectionPointContainer : public Extends<IConnectionPointContainer>
{
public:
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

private:
    friend ConnectionPoint;
    std::vector<ConnectionPoint*> m_points;
};

// One outgoing interface. It has an identity of its own but shares its container's life.
class ConnectionPoint : public IConnectionPoint
{
public:
    // Where the point stands among those that its container already has.
    enum class Listed
    {
        Last,
        First
    };

    struct Sink
    {
        DWORD cookie;
        ComPtr<IUnknown> object;
    };

    ConnectionPoint(ConnectionPointContainer& container, REFIID iid, Listed listed = Listed::Last);
    ConnectionPoint(const ConnectionPoint&) = delete;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return m_container.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_container.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* iid) override { return CopyOut(iid, m_iid); }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

protected:
    // Calls each sink, in the order of connection, until `call` returns false, and says whether it
    // got through. The sinks may do anything meanwhile: the source stays alive, one that is
    // disconnected is not called any more, and one that is connected waits for the next round.
    bool WhileSinks(const std::function<bool(IUnknown*)>& call);

private:
    friend ConnectionPointContainer;

    ConnectionPointContainer& m_container;
    const IID m_iid;
    std::vector<Sink> m_sinks;
    DWORD m_lastCookie = 0;
};

// The point of an event dispinterface. A sink may release the source's last reference, so a caller
// that goes on afterwards holds one of its own; window procedures and Invoke already do.
class EventSource : public ConnectionPoint
{
public:
    using ConnectionPoint::ConnectionPoint;

    // Arguments are in their declared order. What the sinks answer is ignored.
    void Fire(DISPID event, std::initializer_list<Variant> arguments = {});

    // The first sink that fails ends the event, and its exception becomes the thread's error information.
    void FireUntilFailure(DISPID event);
};

// The point of IPropertyNotifySink.
class PropertyNotifier : public ConnectionPoint
{
public:
    explicit PropertyNotifier(ConnectionPointContainer& container) : ConnectionPoint(container, IID_IPropertyNotifySink)
    {}

    // False when a sink refuses.
    bool RequestEdit(DISPID property);
    void Changed(DISPID property);
};

// The sink's end of a connection, which lasts until Disconnect or the destructor.
class Connection
{
public:
    Connection() noexcept = default;
    Connection(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    HRESULT Connect(IUnknown* source, REFIID iid, IUnknown* sink) noexcept;

    // A connection that the source refuses to end stays.
    HRESULT Disconnect() noexcept;

private:
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};

} // namespace qv
