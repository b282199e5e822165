#pragma once

#include "forms/foundation/ax_window.h"
#include "tests/support/desktop.h"

namespace qv::test
{

// A shown top-level window without a frame, in the foreground.
class TopWindow final : public WindowObject
{
public:
    explicit TopWindow(SIZE size = {800, 600});

private:
    Reply OnMessage(const Message&) override { return Unhandled; }
};

template <class Interface = IUnknown>
ComPtr<Interface> CreateObject(REFCLSID classId)
{
    ComPtr<Interface> object;
    RequireOk(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface), object.PutVoid()));
    return object;
}

CLSID ClassIdOf(const wchar_t* progId);

// The Containers' key filter: offers a key to the TranslateAccelerator of the control around the focus.
bool OfferToControl(MSG& message);

// One control in a hosting window, placed as a host would place it. Throws when it cannot be.
class Container
{
public:
    static constexpr FormColors Colors{0xE0D0C0, 0x302010};

    // Creates the control, from its saved data if there is any.
    Container(HWND parent, REFCLSID classId, const RECT& rect, ItemMode mode = ItemMode::Run, IStream* data = nullptr);
    // Activates a control that the test has created and prepared itself.
    Container(HWND parent, IUnknown* control, const RECT& rect, ItemMode mode = ItemMode::Run);

    template <class Interface>
    ComPtr<Interface> Control() const
    {
        return RequireInterface<Interface>(m_host.Control<IUnknown>());
    }

    ComPtr<IAxWinAmbientDispatch> Ambient() const;

    WindowRef HostWindow() const { return m_host.Window(); }
    // Null while the control is not active.
    WindowRef ControlWindow() const { return GetWindow(m_host.Window(), GW_CHILD); }

    void Activate() const;
    void Deactivate() const;
    // Closes and releases the control, as when the host's window is closed.
    void Close() { m_host.Destroy(); }

private:
    void CreateHost(HWND parent, const RECT& rect);

    CQvAxWindow m_host;
};

// The same in the container that comes with the system, to show that a control does not depend on ours.
class SystemContainer
{
public:
    SystemContainer(HWND parent, REFCLSID classId, const RECT& rect);
    SystemContainer(const SystemContainer&) = delete;
    ~SystemContainer() { DestroyWindow(m_window); }

    // Null when the control could not be created.
    ComPtr<IUnknown> Control() const;
    WindowRef ControlWindow() const { return GetWindow(m_window, GW_CHILD); }

private:
    WindowRef m_window;
};

} // namespace qv::test
