#pragma once

#include "forms/viewer/item_list.h"
#include "forms/viewer/script_host.h"
#include "forms/viewer/viewable_form.h"

#include <functional>
#include <map>
#include <optional>

namespace qv::AxFormViewer
{

// Turns a form stream into a running form, and takes that down again. Failures are thrown and leave
// what was built so far, hidden, for the next unload.
//
// Handlers run in the middle of both, and may load, unload or close in their turn. The later request
// wins: the earlier one stops, as a success, and touches nothing more. The caller keeps this object alive.
class FormRunner
{
public:
    // `layOut` is called when the form has got or lost its size.
    explicit FormRunner(std::function<void()> layOut);

    // The form's window lasts from Open until its parent, which calls Close then, is destroyed.
    void Open(HWND parent);
    void Close();
    bool IsOpen() const noexcept { return m_open; }

    // Takes effect with the next load.
    void Expose(const std::wstring& name, IDispatch* object) { m_exposed[name] = object; }

    void LoadFormStream(IStream* stream);
    void UnloadWithEvent();

    const ComPtr<CViewableForm>& Form() const noexcept { return m_form; }
    bool IsShown() const noexcept { return m_form->Window().Style() & WS_VISIBLE; }
    ItemList& Items() noexcept { return m_items; }

private:
    // Loads are numbered from 1.
    using LoadNumber = std::uint64_t;

    bool IsCurrent(LoadNumber load) const noexcept { return load == m_latestLoad && !m_discarded; }

    void BuildForm(IStream* stream, LoadNumber load);
    void AddExposedObjects(LoadNumber load);
    void LoadFormProperties(IStream* stream);
    void LoadItems(IStream* stream, DWORD version, LoadNumber load);
    void DiscardForm(LoadNumber load);

    const std::function<void()> m_layOut;
    const ComPtr<CViewableForm> m_form;
    std::map<std::wstring, ComPtr<IDispatch>> m_exposed;
    ItemList m_items;
    ScriptHost m_script;

    LoadNumber m_latestLoad = 0;
    bool m_discarded = true;
    // The form whose unload is under way, if any.
    std::optional<LoadNumber> m_unloading;
    bool m_open = false;
};

} // namespace qv::AxFormViewer
