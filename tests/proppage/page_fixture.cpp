/*
 * Implements the steps and measurements that the property page tests share. A step is a function
 * that returns true when it is done and false to be tried again; the helpers return short lists of
 * them, which InFrame or Play joins into one script. InFrame plays it inside a modal property
 * frame, Play on a page that a test has already put into the top window, and List finds the list
 * in either case. Text is recognised by measuring its ink, not by reading it.
 */
#include "tests/proppage/page_fixture.h"

#include "platform/control/property_frame.h"
#include "platform/window/canvas.h"

#include <map>
#include <optional>

namespace qv::test
{
namespace
{

std::vector<Script::Step> Joined(std::initializer_list<std::vector<Script::Step>> groups)
{
    std::vector<Script::Step> steps;
    for (const auto& group : groups)
        steps.insert(steps.end(), group.begin(), group.end());
    return steps;
}

// The first visible top-level window whose title ends with the caption given in InFrame, or null
// while there is none.
WindowRef Frame()
{
    for (const WindowRef window : ChildrenOf(GetDesktopWindow()))
    {
        if (IsWindowVisible(window) && window.Text().ends_with(L"Sample"))
            return window;
    }
    return nullptr;
}

// Measured once, on a screenshot of rows that read as they should, in the default GUI font. Ink does not
// change with the colours: a highlighted row measures as a plain one.
const std::map<std::string_view, Ink> MeasuredTexts{
    {"Hello & co", {0, 46, 112}},
    {"0.5", {0, 13, 38}},
    {"42", {0, 10, 32}},
    {"5 - alignRight", {0, 60, 164}},
    {"1440", {1, 22, 64}},
    {"Steady", {0, 32, 92}},
    {"Liberation Sans - 8pt", {0, 98, 233}},
    {"<Invalid>", {0, 40, 101}},
    {"<Unknown>", {0, 56, 124}},
    {"True", {0, 20, 50}},
    {"7", {0, 4, 12}},
    {"Selected", {0, 40, 113}},
    {"144056", {1, 34, 102}},
    {"False", {0, 24, 70}},
    {"Liberation Sans - 18pt", {0, 104, 247}},
    {"<Bitmap> - 24x10", {0, 82, 191}},
    {"<Icon> - 16x16", {0, 70, 145}},
    {"<Enhanced Metafile> - 96x48", {0, 138, 342}},
    {"<None>", {0, 35, 84}},
    {" &H000000FF&", {3, 70, 200}},
    {" &H8000000F&", {3, 70, 203}},
    {" &H80000002&", {3, 70, 203}},
    {"BackColor", {0, 47, 126}},
    {"0 - alignLeft", {0, 55, 135}},
    {"2 - alignCenter", {0, 68, 163}},
    {"Slow", {0, 23, 58}},
    {"Fast", {0, 19, 55}},
    {" Window Background", {3, 102, 254}},
};

// Counts the pixels that differ from the background. The columns are relative to the left edge of
// the area, so a text measures the same wherever it stands, and an area of pure background gives
// no ink at all.
std::optional<Ink> InkIn(HWND window, const RECT& area, COLORREF background)
{
    PixelAt(window, {});
    const ClientCanvas shown(window);
    std::optional<Ink> ink;
    for (LONG x = area.left; x < area.right; ++x)
    {
        for (LONG y = area.top; y < area.bottom; ++y)
        {
            if (GetPixel(shown, x, y) == background)
                continue;
            // Columns are walked from left to right, so the first hit is the leftmost column and
            // the latest is the rightmost.
            if (!ink)
                ink = Ink{x - area.left, x - area.left, 0};
            ink->last = x - area.left;
            ++ink->pixels;
        }
    }
    return ink;
}

} // namespace

void PrintTo(const Ink& ink, std::ostream* out)
{
    *out << "columns " << ink.first << " to " << ink.last << ", " << ink.pixels << " pixels";
}

RECT ItemRect(WindowRef list, LRESULT row)
{
    RECT rect{};
    // A missing list or row throws here. Inside a step made by Do this becomes a test failure.
    Require(list && row != LB_ERR && list.Send(LB_GETITEMRECT, row, &rect) != LB_ERR);
    return rect;
}

void PageFixture::InFrame(std::initializer_list<Steps> steps)
{
    std::vector<Script::Step> played = Joined(steps);
    // The frame appears after the script has been made, so the first step waits for it and its
    // list.
    played.insert(played.begin(), [this] { return Frame() && IsWindowVisible(List()); });
    played.emplace_back([] {
        // Posted and not sent, so that the step has returned before the frame closes. Without it
        // the modal call below would not come back.
        Frame().Post(WM_COMMAND, IDOK);
        return true;
    });
    const Script script(std::move(played));
    EXPECT_EQ(ShowPropertyFrame(top.Window(), L"Sample", sample->Self().Get(), {&CLSID_PropPageAll, 1}), S_OK);
}

void PageFixture::Play(std::initializer_list<Steps> steps)
{
    const Script script(Joined(steps));
    script.Finish();
}

PageFixture::Steps PageFixture::Do(const std::function<void()>& action)
{
    // Done in one go whatever happens: an exception is reported as a failure and the script goes
    // on.
    return {[action] {
        EXPECT_NO_THROW(action());
        return true;
    }};
}

PageFixture::Steps PageFixture::Select(DISPID id)
{
    // Clicks and returns false until the row is the current one, so the next step can rely on the
    // selection. The search goes by the DISPID that the items carry as data.
    return {[=, this] {
        const LRESULT row = List().Send(LB_FINDSTRING, -1, id);
        if (List().Send(LB_GETCURSEL) == row)
            return true;
        // The row has to be scrolled into view before it can be clicked; column 2 is in the name,
        // away from the button.
        List().Send(LB_SETTOPINDEX, row);
        Click(List(), {2, CenterOf(RowRect(id)).y});
        return false;
    }};
}

PageFixture::Steps PageFixture::ClickButton(DISPID id)
{
    // The button appears with the selection, so that must come first. The row's place is taken
    // when the step runs, as selecting may have scrolled the list.
    return {Select(id).front(), Do([=, this] {
                                    const RECT row = RowRect(id);
                                    Click(List(), {row.right - 2, CenterOf(row).y});
                                }).front()};
}

PageFixture::Steps PageFixture::Open(DISPID id)
{
    Steps steps = ClickButton(id);
    steps.emplace_back([] { return PopupWindow() != nullptr; });
    return steps;
}

PageFixture::Steps PageFixture::ClickEntry(int row)
{
    return Do([=] { Click(PopupChild("ListBox"), CenterOf(ItemRect(PopupChild("ListBox"), row))); });
}

PageFixture::Steps PageFixture::ClickAway()
{
    return Do([this] { Click(GetParent(List()), {1, 1}); });
}

PageFixture::Steps PageFixture::UntilClosed()
{
    return Until([] { return !PopupWindow(); });
}

PageFixture::Steps PageFixture::ExpectWrites(const Log& writes)
{
    // The write comes when the popup closes, so the log is taken after that. Taking it empties it
    // for the next check.
    return {UntilClosed().front(), Do([=, this] { EXPECT_EQ(sample->TakeWrites(), writes); }).front()};
}

WindowRef PageFixture::List() const
{
    return FindDescendant(Frame() ? Frame() : top.Window(), "ListBox");
}

RECT PageFixture::RowRect(DISPID id) const
{
    return ItemRect(List(), List().Send(LB_FINDSTRING, -1, id));
}

RECT PageFixture::ValueCell(DISPID id) const
{
    const RECT row = RowRect(id);
    POINT origin{};
    ClientToScreen(List(), &origin);
    // In screen coordinates, without the dividing line and the line below: a row of {0, 15, 463,
    // 30} gives {232, 15, 463, 29} before the move.
    return Moved({row.right / 2 + 1, row.top, row.right, row.bottom - 1}, origin.x, origin.y);
}

WindowRef PageFixture::PopupWindow()
{
    const WindowRef window = FindTopLevel("QvWindow");
    // The name alone is not enough: a window without an owner is not taken for the popup.
    return GetWindow(window, GW_OWNER) ? window : nullptr;
}

// Compares the first and last column and the number of pixels, so a new text needs an entry in the
// table. Texts with equal ink pass for each other, as " &H8000000F&" and " &H80000002&" do;
// SwatchColor tells those apart.
testing::AssertionResult PageFixture::Reads(HWND window, const RECT& area, std::string_view text, COLORREF background)
{
    const auto measured = MeasuredTexts.find(text);
    if (measured == MeasuredTexts.end())
        return testing::AssertionFailure() << "no measure of \"" << text << '"';
    const std::optional<Ink> shown = InkIn(window, area, background);
    if (!shown)
        return testing::AssertionFailure() << "nothing is shown";
    if (*shown != measured->second)
        return testing::AssertionFailure() << testing::PrintToString(*shown) << " are shown";
    return testing::AssertionSuccess();
}

testing::AssertionResult PageFixture::ValueReads(DISPID id, std::string_view text) const
{
    const RECT row = RowRect(id);
    const LONG swatch = text.starts_with(" &H") ? SwatchWidth : 0;
    // Leaves out the swatch, the button's place and the grey line below, so a row reads the same
    // whether it is selected or not. In a list 463 pixels wide a colour is measured from column
    // 246 to 445.
    return Reads(List(), {ValueLeft(row) + swatch, row.top, row.right - ButtonWidth, row.bottom - 1}, text);
}

COLORREF PageFixture::SwatchColor(DISPID id) const
{
    const RECT row = RowRect(id);
    // The middle of the swatch, well inside its black outline.
    return PixelAt(List(), {ValueLeft(row) + SwatchWidth / 2, CenterOf(row).y});
}

LONG PageFixture::ValueLeft(const RECT& row) const
{
    // Right of the row's first grey line, which divides the halves; the button comes after it.
    PixelAt(List(), {});
    const ClientCanvas shown(List());
    LONG split = row.left;
    while (split < row.right && GetPixel(shown, split, row.top + 1) != ButtonFaceGrey)
        ++split;
    return split + 1;
}

} // namespace qv::test
