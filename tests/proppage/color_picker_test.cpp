/*
 * Drives the colour popup of a property row with scripted mouse input, then checks its pixels and
 * the values that reach the object. The helpers build lists of steps that run later, inside
 * InFrame or Play, so their lambdas read windows and rows as they are at that moment. A typical
 * test sets a colour and opens the popup with OpenOn, checks the palette with ExpectSelected,
 * clicks or drags, and ends with ExpectWrites, which waits until the popup has closed. One test
 * uses ColorPalette directly, without a window.
 */
#include "proppage/color_palette.h"
#include "tests/proppage/page_fixture.h"

#include <colordlg.h>
#include <commctrl.h>

namespace qv::test
{
namespace
{

class ColorPicker : public PageFixture
{
protected:
    static WindowRef Palette() { return PopupChild("Button"); }

    // As measured on the palette: it is 146 pixels square, and its cells are 16 pixels square, 18 apart
    // from (2, 2), so that grey gaps of two pixels frame them.
    static constexpr LONG PaletteSize = 146;
    static constexpr LONG CellSize = 16;
    static constexpr LONG CellStep = 18;

    // Cells run from left to right in rows of eight: cell 22 is in column 6 of row 2, so its
    // corner is at (110, 38).
    static POINT CornerOf(int cell) { return {2 + CellStep * (cell % 8), 2 + CellStep * (cell / 8)}; }

    static POINT Inside(int cell) { return {CornerOf(cell).x + 3, CornerOf(cell).y + 3}; }

    // The change goes in front of the steps of Open, so that the object holds and announces the
    // colour before the row is clicked. Being a step itself, it lets one script open the palette
    // on several colours in turn.
    Steps OpenOn(OLE_COLOR color)
    {
        Steps steps = Open(BackColorId);
        steps.insert(steps.begin(), Do([=, this] {
                                        sample->values[BackColorId] = color;
                                        sample->notifier.Changed(BackColorId);
                                    }).front());
        return steps;
    }

    static Steps ExpectSelected(int selected, COLORREF color)
    {
        return Do([=] {
            EXPECT_EQ(Palette().ClientRect(), (RECT{0, 0, PaletteSize, PaletteSize}));
            EXPECT_EQ(PixelAt(Palette(), Inside(selected)), color);
            for (int cell = 0; cell < 64; ++cell)
            {
                const POINT corner = CornerOf(cell);
                const COLORREF outline = cell == selected ? WindowWhite : Black;
                EXPECT_EQ(PixelAt(Palette(), corner), outline) << cell;
                EXPECT_EQ(PixelAt(Palette(), {corner.x + CellSize - 1, corner.y + CellSize - 1}), outline) << cell;
            }
            // The last cell starts at 128 and ends at 143, which leaves 144 and 145 as the closing
            // gap.
            for (const POINT gap : {POINT{0, 0}, {1, 1}, {18, 18}, {19, 10}, {144, 145}})
                EXPECT_EQ(PixelAt(Palette(), gap), RGB(128, 128, 128)) << gap.x << ',' << gap.y;
        });
    }

    static Steps ClickTab(int tab)
    {
        return Do([=] {
            RECT rect{};
            PopupChild(WC_TABCONTROLA).Send(TCM_GETITEMRECT, tab, &rect);
            Click(PopupChild(WC_TABCONTROLA), CenterOf(rect));
        });
    }

    // A system colour has its top bit set and turns negative as a LONG: 0x80000002 is logged as
    // "I4 -2147483646".
    static Log Written(OLE_COLOR color) { return {"I4 " + std::to_string(static_cast<LONG>(color))}; }
};

TEST_F(ColorPicker, ChoosesTheCellOnWhichTheButtonIsReleased)
{
    // The selection follows the pointer while the button is held, from cell 1 to cell 42, but one
    // write is expected, after the release.
    InFrame({OpenOn(0xFF0000), ExpectSelected(22, 0xFF0000), Do([&] {
                 const RECT popup = PopupWindow().ScreenRect();
                 EXPECT_EQ(popup.right, ValueCell(BackColorId).right);
                 EXPECT_EQ(popup.top, ValueCell(BackColorId).bottom);
                 MoveMouse(Palette(), Inside(1));
                 Press();
             }),
             ExpectSelected(1, 0xC0C0FF), Do([] { MoveMouse(Palette(), Inside(42)); }), ExpectSelected(42, 0x404080),
             Do([] { Release(); }), ExpectWrites(Written(0x404080))});
}

TEST_F(ColorPicker, OutlastsTheClickThatOpensItUnderThePointer)
{
    const PageSpy site(CLSID_PropPageAll, top.Window(), {sample->Self().Get()});
    // Brings the bottom of the value cell to 60 pixels above the bottom of the screen. The palette
    // alone is 146 high, so the popup cannot fit below the row and comes to lie over the pointer.
    const Steps moveRowToScreenBottom = Do([&] {
        const RECT window = top.Window().ScreenRect();
        top.Window().MoveTo({0, window.top + GetSystemMetrics(SM_CYSCREEN) - 60 - ValueCell(BackColorId).bottom});
    });
    // Press and release are separate steps with a wait for the popup between them; a plain click
    // could be over before the palette is there.
    const Steps pressButton = Do([&] {
        const RECT row = RowRect(BackColorId);
        MoveMouse(List(), {row.right - GetSystemMetrics(SM_CXVSCROLL) + 1, CenterOf(row).y});
        Press();
    });
    const Steps releaseOverPalette = Do([] {
        POINT pointer{};
        GetCursorPos(&pointer);
        EXPECT_EQ(WindowFromPoint(pointer), Palette());
        Release();
    });
    Play({Select(BackColorId), moveRowToScreenBottom, pressButton, Until(PopupWindow), releaseOverPalette,
          Do([] { Click(Palette(), Inside(1)); }), ExpectWrites(Written(0xC0C0FF))});

    // Any later release closes it, wherever the button went down.
    Play({Open(BackColorId), Do([] {
              MoveMouse(PopupChild(WC_TABCONTROLA), {1, 1});
              Press();
              // What is written is still the colour of cell 1, chosen in the play before, although
              // the button is released over cell 2.
              MoveMouse(Palette(), Inside(2));
              Release();
          }),
          ExpectWrites(Written(0xC0C0FF))});
}

TEST_F(ColorPicker, KeepsOtherColorsInItsCustomCells)
{
    // Neither colour has a fixed cell, so they take the custom cells 48 and 49 in the order they
    // come. Clicking cell 48 while the second is selected brings back the first.
    InFrame({OpenOn(0x123456), ExpectSelected(48, 0x123456), ClickAway(), ExpectWrites(Written(0x123456)),
             OpenOn(0x654321), ExpectSelected(49, 0x654321), Do([] { Click(Palette(), Inside(48)); }),
             ExpectWrites(Written(0x123456))});
}

TEST(Palette, HasNoCellForANewColorOnceTheCustomOnesAreUsed)
{
    ColorPalette palette;
    for (int color = 1; color <= 16; ++color)
        EXPECT_EQ(palette.CellFor(color), 47 + color);
    // Sixteen colours have filled cells 48 to 63. A seventeenth gets none, but one already held is
    // still found in its cell.
    EXPECT_EQ(palette.CellFor(17), std::nullopt);
    EXPECT_EQ(palette.CellFor(16), 63);
}

TEST_F(ColorPicker, OffersTheSystemsColorsOnItsSecondTab)
{
    const auto shows = [](std::string_view shown, std::string_view hidden) {
        return Until([=] { return IsWindowVisible(PopupChild(shown)) && !IsWindowVisible(PopupChild(hidden)); });
    };
    InFrame({OpenOn(0x80000005), shows("ListBox", "Button"), Do([] {
                 const WindowRef list = PopupChild("ListBox");
                 EXPECT_EQ(list.Send(LB_GETCOUNT), 25);
                 RECT row = ItemRect(list, 5);
                 ASSERT_EQ(row, (RECT{0, 70, 129, 84}));
                 // The text is measured from the left edge of the area, so the swatch has to stay
                 // outside it.
                 row.left = SwatchWidth;
                 EXPECT_TRUE(Reads(list, row, " Window Background", HighlightBlue));
                 // The swatch of "Active Title Bar", shrunk by a pixel on every side of its 14 by 14.
                 for (const POINT edge : {POINT{1, 29}, {12, 29}, {1, 40}, {12, 40}})
                     EXPECT_EQ(PixelAt(list, edge), Black) << edge.x << ',' << edge.y;
                 for (const POINT inside : {POINT{2, 30}, {11, 39}})
                     EXPECT_EQ(PixelAt(list, inside), ActiveCaptionBlue) << inside.x << ',' << inside.y;
                 for (const POINT outside : {POINT{0, 34}, {13, 34}, {6, 28}, {6, 41}})
                     EXPECT_EQ(PixelAt(list, outside), WindowWhite) << outside.x << ',' << outside.y;
             }),
             ClickTab(0), shows("Button", "ListBox"), ClickTab(1), shows("ListBox", "Button"), ClickEntry(2),
             ExpectWrites(Written(0x80000002))});
}

TEST_F(ColorPicker, OpensTheColorDialogOnARightClickOnACustomCell)
{
    const auto rightClick = [](int cell) { return Do([=] { Click(Palette(), Inside(cell), Button::Right); }); };
    const auto dialog = [] { return FindTopLevel("Color"); };
    // Green is the middle byte of the colour, so 0x80 turns 0x123456 into 0x128056 if the dialog
    // is accepted.
    const auto answer = [&](int button) {
        return Do([=] {
            SetDlgItemInt(dialog(), COLOR_GREEN, 0x80, FALSE);
            Click(GetDlgItem(dialog(), button), {5, 5});
        });
    };
    // Cell 47 is the last fixed one and opens no dialog. The popup closes while the dialog is up,
    // and cancelling still writes the colour the row had.
    InFrame({OpenOn(0x123456), rightClick(47), Do([&] { EXPECT_FALSE(dialog()); }), rightClick(48), Until(dialog),
             UntilClosed(), answer(IDCANCEL), ExpectWrites(Written(0x123456)), //
             Open(BackColorId), rightClick(48), Until(dialog), answer(IDOK), ExpectWrites(Written(0x128056))});
}

} // namespace
} // namespace qv::test
