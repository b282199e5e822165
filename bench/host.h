#pragma once

#include "forms/foundation/ax_window.h"
#include "platform/com/values.h"

#include <string>
#include <vector>

// What the figures have in common: windows, scripts and form files.
namespace qv::bench
{

inline constexpr SIZE FormSize{1000, 800};
inline constexpr FormColors Colors{RGB(240, 240, 200), RGB(0, 0, 128)};

void PumpMessages();

// A window that leaves every message to the system.
WindowRef CreateBareWindow(const WindowOptions& options);

// A control, alone in a shown top-level window that has room for a whole form.
class Frame
{
public:
    explicit Frame(REFCLSID controlClass);
    Frame(const Frame&) = delete;
    ~Frame() { DestroyWindow(m_window); }

    WindowRef Window() const { return m_window; }

    template <class Interface>
    ComPtr<Interface> Control() const
    {
        return RequireInterface<Interface>(m_host.Control<IUnknown>());
    }

private:
    WindowRef m_window;
    CQvAxWindow m_host;
};

// The window of an active control.
WindowRef WindowOf(IUnknown* control);

template <class Collection>
std::vector<ComPtr<IDispatch>> ItemsOf(auto& form)
{
    ComPtr<Collection> collection;
    LONG count = 0;
    RequireOk(form.get_Items(collection.Put()));
    RequireOk(collection->get_Count(&count));
    std::vector<ComPtr<IDispatch>> items(count);
    for (LONG index = 0; index < count; ++index)
        RequireOk(collection->get_Item(index + 1, items[index].Put()));
    return items;
}

// Ordinary handlers, that many lines of them, of objects that no form has.
std::vector<std::wstring> FillerScript(size_t lines);
Bstr ScriptText(const std::vector<std::wstring>& lines);

// Where an item lies. Up to 800 of them fit on the form side by side.
RECT ItemRect(int index);

// A form file that is deleted again. Its items are Item0, Item1 and so on, of the given kinds in turn.
class TemporaryForm
{
public:
    TemporaryForm(int items, const std::vector<std::wstring>& script = {},
                  const std::vector<std::wstring>& kinds = {L"Button"});
    TemporaryForm(const TemporaryForm&) = delete;
    ~TemporaryForm() { DeleteFileW(Path()); }

    BSTR Path() const { return m_path.Get(); }

private:
    Bstr m_path;
};

} // namespace qv::bench
