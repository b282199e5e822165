#include "forms/viewer/script_host.h"

#include "forms/resources/resource.h"
#include "forms/viewer/handler_lookup.h"
#include "platform/compat/script_reset.h"

namespace qv::AxFormViewer
{

ScriptHost::ScriptHost() : m_engine(CreateEngine()) {}

ScriptHost::Engine ScriptHost::CreateEngine()
{
    ComPtr<IScriptControl> control = CreateScriptControl();
    RequireOk(control->put_AllowUI(VARIANT_TRUE));
    return {control.Detach(), [](IScriptControl* last) { last->Release(); }};
}

void ScriptHost::AddScriptConstants()
{
    const std::string_view bytes = Module::Resource(L"SCRIPT", IDR_SCRIPT_CONSTANTS);
    AddCode({reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)});
}

void ScriptHost::AddObject(const std::wstring& name, IDispatch* object)
{
    RequireOk(Engine(m_engine)->AddObject(Bstr(name).Get(), object, VARIANT_FALSE));
    ConnectEventSink(name, object);
}

void ScriptHost::AddScript(const std::vector<std::wstring>& lines)
{
    m_text.clear();
    for (const std::wstring& line : lines)
        m_text.append(line).append(L"\r\n");
    AddCode(m_text);
}

void ScriptHost::AddCode(std::wstring_view code)
{
    RequireOk(Engine(m_engine)->AddCode(Bstr(code).Get()));
}

void ScriptHost::ConnectEventSink(const std::wstring& name, IDispatch* source)
{
    auto sink = std::make_unique<CEventSink>();
    if (SUCCEEDED(NoThrow([&] { sink->Advise(name, source, *this); })))
        m_sinks.push_back(std::move(sink));
}

void ScriptHost::DisconnectFirstSink()
{
    // Taken out first: the source may raise an event as it lets go.
    std::unique_ptr<CEventSink> sink = std::move(m_sinks.front());
    m_sinks.pop_front();
    try
    {
        sink->Unadvise();
    }
    catch (...)
    {
        m_sinks.push_front(std::move(sink));
        throw;
    }
}

void ScriptHost::Reset()
{
    m_text.clear();
    // An engine must not be reset under code that it is running. It ends when that code has returned.
    const bool running = m_engine.use_count() > 1;
    const Engine engine = m_engine;
    if (running || !ScriptResetDropsCode(CreateScriptControl))
        m_engine = CreateEngine();
    else
        RequireOk(engine->Reset());
}

void ScriptHost::OnEvent(const std::wstring& source, const std::wstring& event, SAFEARRAY* arguments, VARIANT* result)
{
    const std::wstring handler = source + L'_' + event;
    if (MentionsHandler(m_text, handler))
        Engine(m_engine)->Run(Bstr(handler).Get(), &arguments, result);
}

} // namespace qv::AxFormViewer
