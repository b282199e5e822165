/*
 * Gives control tests a window with one active control in it. Placed builds the container inside
 * its own top-level window, takes the wanted interface from it and connects an event spy, so that
 * a test can put properties, send input and read back pixels or events through one object.
 * LoadBytes and Refuse serve tests that need only a control or a property spy.
 */
#pragma once

#include "platform/window/canvas.h"
#include "tests/support/automation.h"
#include "tests/support/bytes.h"
#include "tests/support/container.h"
#include "tests/support/spies.h"

#include "qv_control_pack.h"

#include <gtest/gtest.h>

namespace qv::test
{

// A COLORREF keeps red in its lowest byte and blue in its third, the reverse of the usual RGB
// notation.
constexpr COLORREF Red = 0x0000FF;
constexpr COLORREF Green = 0x00FF00;
constexpr COLORREF Blue = 0xFF0000;

// An active control in a window of its own, with a spy on its events.
template <class Interface>
struct Placed
{
    Placed(REFCLSID classId, SIZE size) : container(top.Window(), classId, RectAt({20, 20}, size)) {}

    Interface* operator->() const { return control.Get(); }
    WindowRef Window() const { return container.ControlWindow(); }
    WindowRef Child() const { return GetWindow(Window(), GW_CHILD); }
    COLORREF Pixel(LONG x, LONG y) const { return PixelAt(Window(), {x, y}); }

    HRESULT Put(const wchar_t* name, const Variant& value) const { return test::Put(control.Get(), name, value); }
    LONG Number(const wchar_t* name) const { return GetNumber(control.Get(), name); }
    std::wstring Text(const wchar_t* name = L"Text") const { return GetText(control.Get(), name); }

    // The smallest rectangle around what is drawn in pure red, in part or wholly, on something blue or green.
    RECT Ink() const
    {
        Pixel(0, 0);
        const RECT area = Window().ClientRect();
        const OffScreenCanvas copy(ClientCanvas(nullptr), area);
        BitBlt(copy, 0, 0, area.right, area.bottom, ClientCanvas(Child() ? Child() : Window()), 0, 0, SRCCOPY);
        // UnionRect ignores an empty rectangle, so the first dot found becomes the whole result,
        // and a control without red yields an empty one.
        RECT ink{};
        for (LONG y = 0; y < area.bottom; ++y)
        {
            for (LONG x = 0; x < area.right; ++x)
            {
                const RECT dot = RectAt({x, y}, {1, 1});
                // Blended edges count once red leads green by more than 64: over green, (160, 95,
                // 0) passes and (128, 127, 0) does not. White and grey never pass, their red and
                // green being equal.
                if (const COLORREF color = GetPixel(copy, x, y); GetRValue(color) > GetGValue(color) + 64)
                    UnionRect(&ink, &ink, &dot);
            }
        }
        return ink;
    }

    void WriteRedOnBlue(const wchar_t* text) const
    {
        RequireOk(Put(L"BackColor", Blue));
        RequireOk(Put(L"ForeColor", Red));
        RequireOk(Put(L"Text", text));
    }

    // The order matters: each member is built from the one before it, and destruction runs
    // backwards, so the spy and the interface go before the container and its window.
    const TopWindow top;
    Container container;
    const ComPtr<Interface> control = container.Control<Interface>();
    EventSpy events{control.Get()};
};

inline HRESULT LoadBytes(IUnknown* control, std::string_view bytes)
{
    return RequireInterface<IPersistStreamInit>(control)->Load(StreamOf(bytes).Get());
}

// Made to be a PropertySpy's react: S_FALSE is the answer that turns a requested change down.
inline HRESULT Refuse(const std::string&)
{
    return S_FALSE;
}

} // namespace qv::test
