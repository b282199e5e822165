/*
 * Tests the viewer control as a window that hosts a form: scrolling, painting round the form,
 * saved properties, drawing without a window, and its property page. One test checks the scroll
 * range calculation by itself with plain numbers. The others load forms into a live viewer and
 * compare window positions, pixels and logs. Scroll positions are read from where the form window
 * lies in the viewer, so a form scrolled right or down has a negative corner.
 */
#include "forms/viewer/scroll_ranges.h"
#include "platform/window/canvas.h"
#include "tests/forms/viewer/viewer_test.h"
#include "tests/support/property_bag.h"

namespace qv::test
{
namespace
{

class ViewerControl : public ViewerTest
{
protected:
    // Gives just the upper ends of the ranges; the lower ends are read into min and dropped.
    SIZE Ranges() const
    {
        int min = 0;
        int across = 0;
        int down = 0;
        GetScrollRange(window, SB_HORZ, &min, &across);
        GetScrollRange(window, SB_VERT, &min, &down);
        return {across, down};
    }

    POINT FormCorner() const { return TopLeft(FormWindow().RectIn(window)); }

    // Taken once at construction, so it is stale after a test deactivates the container.
    const WindowRef window = container.ControlWindow();
};

TEST(ScrollRanges, LetOneBarCauseTheOther)
{
    // The client area is 250 by 250, the vertical bar 10 wide and the horizontal bar 20 high. A
    // form of 300 by 230 needs one bar, which leaves a height of 230, just enough. At 231 the
    // vertical bar is needed too and takes 10 of the width, so the ranges become 300 - 240 = 60
    // and 231 - 230 = 1.
    const std::pair<SIZE, SIZE> cases[] = {
        {{250, 250}, {0, 0}},  {{300, 200}, {50, 0}}, {{200, 300}, {0, 50}},  {{300, 230}, {50, 0}},
        {{300, 231}, {60, 1}}, {{241, 300}, {1, 70}}, {{300, 300}, {60, 70}},
    };
    for (const auto& [form, ranges] : cases)
        EXPECT_EQ(AxFormViewer::ScrollRanges(form, {250, 250}, {10, 20}), ranges) << form.cx << " by " << form.cy;
}

TEST_F(ViewerControl, HasItsWindowsAndPaintsRoundTheForm)
{
    EXPECT_EQ(window.Style(), ChildWindowStyle);
    EXPECT_EQ(window.ExStyle(), DWORD{WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE});
    EXPECT_EQ(FormWindow().Style(), DWORD{WS_CHILD | WS_CLIPCHILDREN});
    EXPECT_EQ(FindDescendant(FormWindow(), "ItemRootWindow").Style(), DWORD{WS_CHILD | WS_DISABLED});
    EXPECT_EQ(PixelAt(window, {5, 5}), GetSysColor(COLOR_BTNFACE));

    viewer->put_BackColor(0x112233);
    ASSERT_EQ(Load({.properties = {L"Form", 300, 200, SystemColor(COLOR_HIGHLIGHT), 0}}), S_OK);
    // The form is 300 by 200, so this is its last pixel and the next one to the right belongs to
    // the viewer.
    EXPECT_EQ(PixelAt(window, {299, 199}), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PixelAt(window, {300, 199}), 0x112233U);
}

TEST_F(ViewerControl, ScrollsAFormThatDoesNotFit)
{
    ASSERT_EQ(Load({.properties = {L"Form", 1000, 400, 0, 0}}), S_OK);
    const SIZE client = SizeOf(window.ClientRect());
    EXPECT_EQ(Ranges(), (SIZE{1000 - client.cx, 400 - client.cy}));

    window.Send(WM_HSCROLL, SB_PAGERIGHT);
    window.Send(WM_VSCROLL, SB_LINEDOWN);
    // A page is the width of the client area and a line is 10.
    EXPECT_EQ(FormCorner(), (POINT{-client.cx, -10}));
    window.Send(WM_VSCROLL, SB_BOTTOM);
    // Already at the bottom, so a further line must not move the form.
    window.Send(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(FormCorner().y, client.cy - 400);

    // The form's height of 400 now fits, so the vertical bar goes and the form returns to the top.
    // The horizontal offset lies beyond the shorter range and is cut to its end.
    container.HostWindow().Resize({700, 500});
    EXPECT_EQ(window.Style() & (WS_HSCROLL | WS_VSCROLL), DWORD{WS_HSCROLL});
    EXPECT_EQ(FormCorner(), (POINT{Width(window.ClientRect()) - 1000, 0}));

    viewer->put_BorderVisible(VARIANT_FALSE);
    // Without the border the client area is the full 700 wide, which leaves 1000 - 700 = 300.
    EXPECT_EQ(Ranges(), (SIZE{300, 0}));

    viewer->Unload();
    EXPECT_EQ(window.ClientRect(), (RECT{0, 0, 700, 500}));
    EXPECT_EQ(FormWindow().RectIn(window), RECT{});
}

TEST_F(ViewerControl, ReportsAndPersistsItsProperties)
{
    PropertySpy changes(viewer.Get());
    viewer->put_BorderVisible(VARIANT_FALSE);
    viewer->put_BackColor(0x112233);
    EXPECT_EQ(changes.Take(), (Log{"changed -519", "changed -501"}));

    const Container copy(top.Window(), CLSID_FormViewer, {400, 0, 500, 100}, ItemMode::Run,
                         StreamOf(SavedBytes(viewer.Get())).Get());
    // A client area as large as the whole control shows that the copy was loaded without a border.
    EXPECT_EQ(copy.ControlWindow().ClientRect(), (RECT{0, 0, 100, 100}));
    EXPECT_EQ(PixelAt(copy.ControlWindow(), {0, 0}), 0x112233U);

    const auto bag = MakeObject<PropertyBag>();
    ASSERT_EQ(RequireInterface<IPersistPropertyBag>(viewer)->Save(bag.Get(), TRUE, TRUE), S_OK);
    EXPECT_EQ(bag->Names(), (std::vector<std::wstring>{L"_cx", L"_cy", L"BorderVisible", L"BackColor"}));
}

TEST_F(ViewerControl, WithoutAWindowDrawsAPlaceholderAndRefusesForms)
{
    container.Deactivate();
    EXPECT_EQ(Load(TwoItems()), E_FAIL);
    EXPECT_EQ(viewer->Unload(), E_FAIL);
    // The missing window is reported before the null arguments; once active again, the same call
    // gives E_POINTER.
    EXPECT_EQ(viewer->Expose(nullptr, nullptr), E_FAIL);
    {
        const ClientCanvas screen(nullptr);
        const OffScreenCanvas canvas(screen, {0, 0, 100, 50});
        const RECTL bounds{0, 0, 100, 50};
        canvas.Fill({0, 0, 100, 50}, 0x0000FF);
        ASSERT_EQ(RequireInterface<IViewObject>(viewer)->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas,
                                                              &bounds, nullptr, nullptr, 0),
                  S_OK);
        // The placeholder has a black edge and is white inside, and both differ from the colour
        // filled in before.
        EXPECT_EQ(GetPixel(canvas, 0, 0), 0x000000U);
        EXPECT_EQ(GetPixel(canvas, 2, 2), 0xFFFFFFU);
    }

    container.Activate();
    EXPECT_EQ(viewer->Expose(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(Load(TwoItems({L"Host.Note \"still exposed\""})), S_OK);
    // Objects exposed before the deactivation are still known to scripts after it.
    EXPECT_EQ(host.Take(), Log{"still exposed"});
}

TEST_F(ViewerControl, HasAPageForItsBorder)
{
    const TopWindow frame;
    PageSpy page(CLSID_PropPageFormViewer, frame.Window(), {viewer.Get()});
    Click(FindDescendant(page.Dialog(), "&Border"), {5, 5});
    EXPECT_EQ(page.Take(), Log{"dirty"});
    EXPECT_EQ(page.Page()->Apply(), S_OK);
    // The client edge is gone after Apply; the click had only marked the page dirty.
    EXPECT_EQ(window.ExStyle(), DWORD{WS_EX_CONTROLPARENT});
}

TEST_F(ViewerControl, ShowsItsAboutBox)
{
    // Set up before About is called, since the box is closed from here while that call waits.
    const Script user{[] {
        const WindowRef box = FindTopLevel("About Form Viewer");
        box.Post(WM_COMMAND, IDOK);
        return box != nullptr;
    }};
    EXPECT_EQ(viewer->About(), S_OK);
}

TEST_F(ViewerControl, RunsAFormInTheSystemsContainer)
{
    const SystemContainer other(top.Window(), CLSID_FormViewer, {400, 0, 800, 300});
    const Bstr file = FileOf(FormBytes(TwoItems({L"Sub Alpha_Click : Beta.BackColor = 255 : End Sub"})));
    Call(RequireInterface<IDispatch>(other.Control()).Get(), L"LoadFromFile", {file.Text()});
    // The click lands on Alpha, and its handler colours Beta, which covers the pixel tested next.
    Click(other.ControlWindow(), {20, 20});
    EXPECT_EQ(PixelAt(other.ControlWindow(), {112, 12}), 0x0000FFU);
}

} // namespace
} // namespace qv::test
