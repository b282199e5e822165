#pragma once

#include "forms/foundation/script_control.h"
#include "forms/viewer/event_sink.h"

#include <deque>
#include <memory>

namespace qv::AxFormViewer
{

// A form's script in its engine, and the sinks that bring events to its handlers. A handler may reset
// or delete the host. Everything throws on failure.
class ScriptHost final : private CEventSinkNotifySink
{
public:
    ScriptHost();

    void AddScriptConstants();
    // An object whose events cannot be connected is still known to the script.
    void AddObject(const std::wstring& name, IDispatch* object);
    // Runs the script's top-level code.
    void AddScript(const std::vector<std::wstring>& lines);

    bool HasSinks() const noexcept { return !m_sinks.empty(); }
    // A sink that its source will not let go stays.
    void DisconnectFirstSink();

    // Leaves no code and no name behind.
    void Reset();

private:
    // Each call into the engine holds a share, which keeps it alive and shows that it is running.
    using Engine = std::shared_ptr<IScriptControl>;

    static Engine CreateEngine();
    void AddCode(std::wstring_view code);
    void ConnectEventSink(const std::wstring& name, IDispatch* source);
    void OnEvent(const std::wstring& source, const std::wstring& event, SAFEARRAY* arguments, VARIANT* result) override;

    Engine m_engine;
    std::wstring m_text;
    std::deque<std::unique_ptr<CEventSink>> m_sinks;
};

} // namespace qv::AxFormViewer
