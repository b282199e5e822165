#include "forms/foundation/ax_window.h"

#include "platform/site/control_site.h"

namespace qv
{
namespace
{

// The site of an item. Unlike a plain one it activates every control, so that even those that are
// invisible at run time can be seen and moved in the editor, and it keeps clicks away from controls
// that must not take the focus.
class CQvAxHostWindow : public ControlSite
{
    bool ActivatesAtOnce() const override { return true; }

    Reply OnMessage(const Message& message) override
    {
        if (message.id != WM_MOUSEACTIVATE || !(MiscStatus() & NeverFocused))
            return ControlSite::OnMessage(message);
        if (State() == Activation::None)
            DoVerb(OLEIVERB_INPLACEACTIVATE);
        return MA_NOACTIVATEANDEAT;
    }
};

HRESULT QueryAnswerTo(UINT question, WindowRef window, REFIID iid, void** object) noexcept
{
    if (FAILED(CopyOut(object, nullptr)))
        return E_POINTER;
    ComPtr<IUnknown> answer;
    *answer.Put() = reinterpret_cast<IUnknown*>(window.Send(question));
    return answer ? answer->QueryInterface(iid, object) : E_FAIL;
}

void PutColors(IAxWinAmbientDispatch& ambient, FormColors colors)
{
    RequireOk(ambient.put_BackColor(colors.back));
    RequireOk(ambient.put_ForeColor(colors.fore));
}

} // namespace

CQvAxWindow::~CQvAxWindow()
{
    Destroy();
    // WM_NCDESTROY is still to come if we are deleted from inside the window's destruction.
    ReleaseSite();
}

HRESULT CQvAxWindow::QueryControl(REFIID iid, void** object) const noexcept
{
    return QueryAnswerTo(GetControlMessage(), Window(), iid, object);
}

HRESULT CQvAxWindow::QueryHost(REFIID iid, void** object) const noexcept
{
    return QueryAnswerTo(GetHostMessage(), Window(), iid, object);
}

template <class Interface>
ComPtr<Interface> CQvAxWindow::Host() const
{
    ComPtr<Interface> host;
    RequireOk(QueryHost(__uuidof(Interface), host.PutVoid()));
    return host;
}

void CQvAxWindow::CreateControl(REFCLSID classId, IStream* data, FormColors colors, ItemMode mode) const
{
    const auto ambient = Host<IAxWinAmbientDispatch>();
    PutColors(*ambient, colors);
    RequireOk(ambient->put_AllowWindowlessActivation(VARIANT_FALSE));
    RequireOk(ambient->put_UserMode(ToVariantBool(mode == ItemMode::Run)));
    RequireOk(Host<IAxWinHostWindow>()->CreateControl(GuidText(classId).c_str(), Window(), data));
}

void CQvAxWindow::SetAmbientColors(FormColors colors) const
{
    PutColors(*Host<IAxWinAmbientDispatch>(), colors);
}

CLSID CQvAxWindow::ControlClassId() const
{
    const auto object = Control<IOleObject>();
    CLSID classId = GUID_NULL;
    Require(object && SUCCEEDED(object->GetUserClassID(&classId)));
    return classId;
}

Reply CQvAxWindow::OnMessage(const Message& message)
{
    if (message.id == WM_CREATE)
        AttachSite();
    else if (message.id == WM_NCDESTROY)
        ReleaseSite();
    return Unhandled;
}

void CQvAxWindow::AttachSite()
{
    RequireOk(OleInitialize(nullptr));
    m_oleInitialised = true;
    const auto site = MakeObject<CQvAxHostWindow>();
    m_spHost = site->Self();
    RequireOk(site->CreateControl(L"", Window(), nullptr));
    Window().SetExStyle(WS_EX_CONTROLPARENT, true);
}

void CQvAxWindow::ReleaseSite() noexcept
{
    const bool oleInitialised = std::exchange(m_oleInitialised, false);
    m_spHost = nullptr;
    if (oleInitialised)
        OleUninitialize();
}

} // namespace qv
