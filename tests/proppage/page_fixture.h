#pragma once

#include "tests/proppage/sample_object.h"
#include "tests/support/container.h"

#include "qv_prop_page_all.h"

#include <gtest/gtest.h>

namespace qv::test
{

// This desktop's colours, as the page draws them.
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF WindowWhite = RGB(255, 255, 255);
constexpr COLORREF HighlightBlue = RGB(48, 150, 250);
constexpr COLORREF ButtonFaceGrey = RGB(245, 245, 245);
constexpr COLORREF ActiveCaptionBlue = RGB(50, 150, 250);

// Where a text's ink lies, counted from the left edge that the text is drawn from: the first and last
// columns that are not background, and how many pixels are not.
struct Ink
{
    LONG first;
    LONG last;
    int pixels;

    bool operator==(const Ink&) const = default;
};

void PrintTo(const Ink& ink, std::ostream* out);

// The page on a SampleObject, and what a user can do with it, as steps of a script.
class PageFixture : public testing::Test
{
protected:
    using Step = Script::Step;
    using Steps = std::vector<Step>;

    // Both play the steps and fail when one of them does not come true. The first does so in the
    // system's property frame; the second is for a page that the test has put into `top` itself.
    void InFrame(std::initializer_list<Steps> steps);
    void Play(std::initializer_list<Steps> steps);

    static Steps Do(const std::function<void()>& action);
    static Steps Until(Step condition) { return {std::move(condition)}; }

    Steps Select(DISPID id);
    // Selects the row and clicks on its right end, where the button is.
    Steps ClickButton(DISPID id);
    // The same, and waits for the pop-up.
    Steps Open(DISPID id);
    // On a row of the pop-up's list.
    static Steps ClickEntry(int row);
    Steps ClickAway();
    static Steps UntilClosed();
    Steps ExpectWrites(const Log& writes);

    WindowRef List() const;
    RECT RowRect(DISPID id) const;
    // On the screen.
    RECT ValueCell(DISPID id) const;
    // Null while none is shown.
    static WindowRef PopupWindow();
    static WindowRef PopupChild(std::string_view className) { return FindDescendant(PopupWindow(), className); }

    // Whether the area holds this text, drawn from its left edge, on the background and nothing else.
    // The text must be one whose ink has been measured.
    static testing::AssertionResult Reads(HWND window, const RECT& area, std::string_view text,
                                          COLORREF background = WindowWhite);
    // The same for the value half of a row, short of the button and, before a colour's text, of the swatch.
    testing::AssertionResult ValueReads(DISPID id, std::string_view text) const;
    // Inside the swatch of a colour row.
    COLORREF SwatchColor(DISPID id) const;

    TopWindow top;
    const ComPtr<SampleObject> sample = MakeObject<SampleObject>();

private:
    // Where the value half of the row starts.
    LONG ValueLeft(const RECT& row) const;
};

constexpr POINT CenterOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

RECT ItemRect(WindowRef list, LRESULT row);

// The swatch of a colour row, as wide as the row is high; the text follows it.
constexpr LONG SwatchWidth = 14;
// The button of the selected row.
constexpr LONG ButtonWidth = 17;

} // namespace qv::test
