#pragma once

#include "tests/proppage/sample_object.h"
#include "tests/support/container.h"

#include "qv_prop_page_all.h"

#include <gtest/gtest.h>

namespace qv::test
{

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

    static Steps Do(std::function<void()> action);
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
    Steps ExpectWrites(Log writes);

    WindowRef List() const;
    RECT RowRect(DISPID id) const;
    // On the screen.
    RECT ValueCell(DISPID id) const;
    // Null while none is shown.
    static WindowRef PopupWindow();
    static WindowRef PopupChild(std::string_view className) { return FindDescendant(PopupWindow(), className); }

    // Whether the area holds this text at its left edge, and nothing else.
    static bool Reads(HWND window, const RECT& area, std::string_view text, bool highlighted = false);
    bool ValueReads(DISPID id, std::string_view text) const;

    TopWindow top;
    const ComPtr<SampleObject> sample = MakeObject<SampleObject>();
};

constexpr POINT CenterOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

RECT ItemRect(WindowRef list, LRESULT row);

} // namespace qv::test
