#pragma once

#include "platform/com/connection_point.h"

#include <functional>
#include <string>
#include <vector>

// Sinks that write down what they hear. Each is connected for as long as it lives, and so keeps its
// source alive until then or until Disconnect.
namespace qv::test
{

using Log = std::vector<std::string>;

class Spy
{
public:
    Spy(const Spy&) = delete;

    // What was heard since the last call.
    Log Take() { return std::exchange(m_log, {}); }
    void Disconnect() { m_connection.Disconnect(); }

    // Runs after each entry, inside the source's call, and gives that call's result.
    std::function<HRESULT(const std::string& entry)> react;

    HRESULT Hear(const std::string& entry);

protected:
    Spy() = default;
    void Connect(IUnknown* source, REFIID iid, const ComPtr<IUnknown>& sink);

private:
    Log m_log;
    Connection m_connection;
};

// Hears an object's default events: "Click", "Ping(7, hello)". Booleans read -1 and 0.
class EventSpy : public Spy
{
public:
    explicit EventSpy(IUnknown* source);
};

// Hears IPropertyNotifySink: "request -501", "changed -501". React with S_FALSE to refuse a request.
class PropertySpy : public Spy
{
public:
    explicit PropertySpy(IUnknown* source);
};

// A page site of our own. Hears "dirty".
class PageSpy : public Spy
{
public:
    // Gives the page its site and objects, and activates and shows it at its own size.
    PageSpy(REFCLSID pageClass, HWND parent, std::vector<IUnknown*> objects);
    ~PageSpy();

    IPropertyPage* Page() const { return m_page.Get(); }
    HWND Dialog() const { return GetWindow(m_parent, GW_CHILD); }

private:
    ComPtr<IPropertyPage> m_page;
    HWND m_parent;
};

} // namespace qv::test
