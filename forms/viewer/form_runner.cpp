#include "forms/viewer/form_runner.h"

namespace qv::AxFormViewer
{

FormRunner::FormRunner(std::function<void()> layOut) : m_layOut(std::move(layOut)), m_form(MakeObject<CViewableForm>())
{}

void FormRunner::Open(HWND parent)
{
    Require(m_form->Create({.parent = parent,
                            .name = "ViewableForm",
                            .style = WS_CHILD | WS_CLIPCHILDREN,
                            .exStyle = WS_EX_CONTROLPARENT}));
    m_items.CreateAnchor(m_form->Window());
    m_open = true;
}

void FormRunner::Close()
{
    m_open = false;
    UnloadWithEvent();
}

void FormRunner::LoadFormStream(IStream* stream)
{
    const LoadNumber previous = m_latestLoad;
    UnloadWithEvent();
    if (m_latestLoad != previous || !m_open)
        return;

    const LoadNumber load = ++m_latestLoad;
    m_discarded = false;
    const HRESULT built = NoThrow([&] { BuildForm(stream, load); });
    if (!IsCurrent(load))
        return;
    RequireOk(built);
    m_layOut();
    // Each item is erased when it is painted, not all of them in a round of their own beforehand.
    SetWindowPos(m_form->Window(), nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_DEFERERASE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormRunner::BuildForm(IStream* stream, LoadNumber load)
{
    m_script.AddScriptConstants();
    AddExposedObjects(load);
    const DWORD version = CFormStreamHeader::Read(stream).version;
    LoadFormProperties(stream);
    LoadItems(stream, version, load);
    m_script.AddScript(ReadScriptSection(stream));
    Require(IsCurrent(load));
    CFormStreamTrailer::Read(stream);
    m_form->Fire_Load();
}

void FormRunner::AddExposedObjects(LoadNumber load)
{
    for (const auto& [name, object] : std::map(m_exposed))
    {
        m_script.AddObject(name, object.Get());
        Require(IsCurrent(load));
    }
}

void FormRunner::LoadFormProperties(IStream* stream)
{
    const auto properties = CFormPropertiesRecord::Read(stream);
    m_form->Window().Resize({properties.width, properties.height});
    m_form->SetColors({properties.backColor, properties.foreColor});
    m_script.AddObject(properties.name, m_form.Get());
}

void FormRunner::LoadItems(IStream* stream, DWORD version, LoadNumber load)
{
    for (LONG left = CFormItemsHeader::Read(stream).count; left > 0; --left)
    {
        const auto record = CFormItemRecord::Read(stream, version);
        const ComPtr<IStream> data = ReadItemData(stream, record, version);
        auto item = std::make_unique<CItemInfo>(record, data.Get(), m_form->Window(), m_form->GetColors());
        Require(IsCurrent(load));
        m_script.AddObject(item->Name(), item->Dispatch());
        Require(IsCurrent(load));
        m_items.Append(std::move(item));
    }
    m_items.StackWindows();
    Require(IsCurrent(load));
}

void FormRunner::UnloadWithEvent()
{
    const LoadNumber load = m_latestLoad;
    // A form that is unloaded from inside its own unload raises no second event, or a handler that
    // unloads would never end. A form that a handler has loaded meanwhile has its own unload to come.
    const std::optional<LoadNumber> outer = std::exchange(m_unloading, load);
    const HRESULT unloaded = NoThrow([&] {
        if (outer != load)
            m_form->Fire_Unload();
        DiscardForm(load);
    });
    m_unloading = outer;
    RequireOk(unloaded);
}

// Each step can raise events, so each first makes sure that no newer form has taken this one's place.
void FormRunner::DiscardForm(LoadNumber load)
{
    const auto stillOurs = [&] { return load == m_latestLoad; };
    if (!stillOurs())
        return;
    m_discarded = true;
    m_form->Window().Show(false);
    if (stillOurs())
        m_form->Window().Place({});
    while (stillOurs() && m_items.Count() != 0)
        m_items.DeleteFirst();
    while (stillOurs() && m_script.HasSinks())
        m_script.DisconnectFirstSink();
    if (stillOurs())
        m_script.Reset();
    m_layOut();
}

} // namespace qv::AxFormViewer
