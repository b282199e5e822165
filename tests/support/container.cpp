/*
 * Places controls in windows for the tests, either in the project's own host or in the system's
 * ATL container. A Container creates its host window first and then creates or attaches the
 * control, which Activate and Deactivate later switch in place. OfferToControl is installed along
 * with each host, so that keys reach the control around the focus.
 */
#include "tests/support/container.h"

#include "platform/com/values.h"
#include "platform/window/code_page.h"
#include "tests/support/system.h"

namespace qv::test
{
namespace
{

// Loaded once and kept for the life of the process, since functions and window classes in it stay
// in use.
HMODULE SystemContainerLibrary()
{
    static const HMODULE library = LoadLibraryA("atl100.dll");
    return library;
}

} // namespace

// A host knows only the controls that it has placed itself: the outermost around the focus.
bool OfferToControl(MSG& message)
{
    ComPtr<IUnknown> outermost;
    for (HWND window = message.hwnd; window; window = GetParent(window))
    {
        // Each control found on the way up replaces the one before, so the last is the outermost.
        // The pointer is stored without an AddRef, and ComPtr releases it later.
        if (const LRESULT control = SendMessageA(window, GetControlMessage(), 0, 0))
            *outermost.Put() = reinterpret_cast<IUnknown*>(control);
    }
    const auto active = Query<IOleInPlaceActiveObject>(outermost);
    return active && active->TranslateAccelerator(&message) == S_OK;
}

TopWindow::TopWindow(SIZE size)
{
    Require(Create({.rect = RectAt({40, 40}, size), .style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN}));
    SetForegroundWindow(Window());
    // Handles the messages that showing and activating the window have queued, before a test
    // starts.
    PumpMessages();
}

CLSID ClassIdOf(const wchar_t* progId)
{
    CLSID classId{};
    RequireOk(CLSIDFromProgID(progId, &classId));
    return classId;
}

Container::Container(HWND parent, REFCLSID classId, const RECT& rect, ItemMode mode, IStream* data)
{
    CreateHost(parent, rect);
    m_host.CreateControl(classId, data, Colors, mode);
}

Container::Container(HWND parent, IUnknown* control, const RECT& rect, ItemMode mode)
{
    CreateHost(parent, rect);
    // Colours and user mode are set before the control is attached, so that it finds them when it
    // first asks its site.
    m_host.SetAmbientColors(Colors);
    RequireOk(Ambient()->put_UserMode(ToVariantBool(mode == ItemMode::Run)));
    RequireOk(RequireInterface<IAxWinHostWindow>(Ambient())->AttachControl(control, m_host.Window()));
}

void Container::CreateHost(HWND parent, const RECT& rect)
{
    SetKeyFilter(OfferToControl);
    Require(m_host.Create({.parent = parent, .rect = rect}));
}

ComPtr<IAxWinAmbientDispatch> Container::Ambient() const
{
    ComPtr<IAxWinAmbientDispatch> ambient;
    RequireOk(m_host.QueryHost(__uuidof(IAxWinAmbientDispatch), ambient.PutVoid()));
    return ambient;
}

void Container::Activate() const
{
    const RECT rect = HostWindow().ClientRect();
    // The host object is also the control's client site, and the control gets the whole client
    // area.
    RequireOk(Control<IOleObject>()->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr,
                                            RequireInterface<IOleClientSite>(Ambient()).Get(), 0, HostWindow(), &rect));
}

void Container::Deactivate() const
{
    // The control stays loaded and can be activated again; Close is what releases it.
    RequireOk(Control<IOleInPlaceObject>()->InPlaceDeactivate());
}

SystemContainer::SystemContainer(HWND parent, REFCLSID classId, const RECT& rect)
{
    // Only the first call succeeds.
    static const bool initialized = Export<BOOL WINAPI()>(SystemContainerLibrary(), "AtlAxWinInit")();
    Require(initialized);
    // AtlAxWin takes the window's name as the control to create, here the class ID as text.
    m_window =
        CreatePlainWindow("AtlAxWin100", {.parent = parent, .rect = rect, .name = ToAnsi(GuidText(classId)).c_str()});
    Require(m_window);
}

ComPtr<IUnknown> SystemContainer::Control() const
{
    ComPtr<IUnknown> control;
    // The result is not checked: on failure the pointer stays null, which tells the caller enough.
    Export<HRESULT WINAPI(HWND, IUnknown**)>(SystemContainerLibrary(), "AtlAxGetControl")(m_window, control.Put());
    return control;
}

} // namespace qv::test
