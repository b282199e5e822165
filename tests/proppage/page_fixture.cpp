#include "tests/proppage/page_fixture.h"

#include "platform/control/property_frame.h"
#include "platform/window/canvas.h"

#include <deque>

namespace qv::test
{
namespace
{

constexpr DWORD PatienceMilliseconds = 10'000;

using StepQueue = std::deque<Script::Step>;

StepQueue Joined(std::initializer_list<std::vector<Script::Step>> groups)
{
    StepQueue steps;
    for (const auto& group : groups)
        steps.insert(steps.end(), group.begin(), group.end());
    return steps;
}

// One step that works through the queue. It passes over a step that does not come true, so that
// those which close the windows still run.
Script::Step WorkThrough(StepQueue& steps)
{
    return [&steps, since = GetTickCount(), done = 0]() mutable {
        bool cameTrue = false;
        const bool failed =
            GetTickCount() - since > PatienceMilliseconds || FAILED(NoThrow([&] { cameTrue = steps.front()(); }));
        EXPECT_FALSE(failed) << "step " << done << " did not come true";
        if (failed || cameTrue)
        {
            steps.pop_front();
            since = GetTickCount();
            ++done;
        }
        return steps.empty();
    };
}

WindowRef Frame()
{
    for (const WindowRef window : ChildrenOf(GetDesktopWindow()))
    {
        if (IsWindowVisible(window) && window.Text().ends_with(L"Sample"))
            return window;
    }
    return nullptr;
}

} // namespace

RECT ItemRect(WindowRef list, LRESULT row)
{
    RECT rect{};
    Require(list && row != LB_ERR && list.Send(LB_GETITEMRECT, row, &rect) != LB_ERR);
    return rect;
}

void PageFixture::InFrame(std::initializer_list<Steps> steps)
{
    StepQueue queue = Joined(steps);
    queue.push_front([this] { return Frame() && IsWindowVisible(List()); });
    queue.push_back([] {
        Frame().Post(WM_COMMAND, IDOK);
        return true;
    });
    const Script script{WorkThrough(queue)};
    EXPECT_EQ(ShowPropertyFrame(top.Window(), L"Sample", sample->Self().Get(), {&CLSID_PropPageAll, 1}), S_OK);
}

void PageFixture::Play(std::initializer_list<Steps> steps)
{
    StepQueue queue = Joined(steps);
    const Script script{WorkThrough(queue)};
    EXPECT_TRUE(PumpUntil([&] { return queue.empty(); }));
}

PageFixture::Steps PageFixture::Do(std::function<void()> action)
{
    return {[action] {
        EXPECT_NO_THROW(action());
        return true;
    }};
}

PageFixture::Steps PageFixture::Select(DISPID id)
{
    return {[=, this] {
        const LRESULT row = List().Send(LB_FINDSTRING, -1, id);
        if (List().Send(LB_GETCURSEL) == row)
            return true;
        List().Send(LB_SETTOPINDEX, row);
        Click(List(), {2, CenterOf(RowRect(id)).y});
        return false;
    }};
}

PageFixture::Steps PageFixture::ClickButton(DISPID id)
{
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

PageFixture::Steps PageFixture::ExpectWrites(Log writes)
{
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
    return Moved({row.right / 2 + 1, row.top, row.right, row.bottom - 1}, origin.x, origin.y);
}

WindowRef PageFixture::PopupWindow()
{
    const WindowRef window = FindTopLevel("QvWindow");
    return GetWindow(window, GW_OWNER) ? window : nullptr;
}

bool PageFixture::Reads(HWND window, const RECT& area, std::string_view text, bool highlighted)
{
    PixelAt(window, {});
    const ClientCanvas shown(window);
    const OffScreenCanvas expected(shown, area);
    const SelectedObject font(expected, GetStockObject(DEFAULT_GUI_FONT));
    expected.UseColors(SystemColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW),
                       SystemColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    expected.Fill(area);
    expected.Text(text, area, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    for (LONG y = area.top; y < area.bottom; ++y)
    {
        for (LONG x = area.left; x < area.right; ++x)
        {
            if (GetPixel(shown, x, y) != GetPixel(expected, x, y))
                return false;
        }
    }
    return true;
}

bool PageFixture::ValueReads(DISPID id, std::string_view text) const
{
    const RECT row = RowRect(id);
    const LONG swatch = text.starts_with(" &H") ? Height(row) - 1 : 0;
    return Reads(List(),
                 {row.right / 2 + 1 + swatch, row.top, row.right - GetSystemMetrics(SM_CXVSCROLL), row.bottom - 1},
                 text);
}

} // namespace qv::test
