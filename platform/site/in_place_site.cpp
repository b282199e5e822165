/*
 * Answers a control's questions about its frame and records how far it is activated.
 * GetWindowContext hands the control a fresh BareFrame around the top-level window, along with the
 * stored position and the client area as clip. The frame refuses tool space and accepts the other
 * requests without acting on them.
 */
#include "platform/site/in_place_site.h"

namespace qv
{
namespace
{

// A frame without menus, tools or status bar. Many controls will not activate without one.
class BareFrame : public Implements<Extends<IOleInPlaceFrame, IOleInPlaceUIWindow, IOleWindow>>
{
public:
    explicit BareFrame(HWND window) : m_window(window) {}

    STDMETHODIMP GetWindow(HWND* window) override { return CopyOut(window, m_window); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return S_OK; }
    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return S_OK; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    // S_FALSE tells the control that the key was not used, so it can go on handling it.
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

private:
    HWND m_window;
};

} // namespace

HRESULT InPlaceSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                      RECT* clip, OLEINPLACEFRAMEINFO* frameInfo)
{
    if (!frame || !document || !position || !clip || !frameInfo)
        return E_POINTER;
    *frame = nullptr;
    *document = nullptr;
    // The frame info keeps the caller's cb and offers no accelerators. It is filled first because
    // the frame is built from its hwndFrame.
    return NoThrow([&] {
        *position = m_position;
        *clip = Window().ClientRect();
        *frameInfo = {frameInfo->cb, FALSE, GetAncestor(Window(), GA_ROOT), nullptr, 0};
        return MakeObject<BareFrame>(frameInfo->hwndFrame).CopyTo(frame);
    });
}

HRESULT InPlaceSite::OnUIDeactivate(BOOL)
{
    // Steps down only from UI; a late notice after full deactivation must not revive the in-place
    // state.
    return m_state == Activation::UI ? Enter(Activation::InPlace) : S_OK;
}

HRESULT InPlaceSite::OnInPlaceActivateEx(BOOL* noRedraw, DWORD)
{
    // A null noRedraw is ignored and activation still goes ahead.
    CopyOut(noRedraw, FALSE);
    return OnInPlaceActivate();
}

// The hosting window follows the control, and its WM_SIZE brings the control along.
HRESULT InPlaceSite::OnPosRectChange(LPCRECT position)
{
    if (!position)
        return E_POINTER;
    return NoThrow([&] {
        // The control speaks in the hosting window's coordinates, but Place needs those of the
        // parent. With the host at (10, 20), a request for (5, 5, 105, 55) becomes (15, 25, 115,
        // 75).
        const RECT host = Window().RectIn(GetParent(Window()));
        Window().Place(Moved(*position, host.left, host.top));
    });
}

} // namespace qv
