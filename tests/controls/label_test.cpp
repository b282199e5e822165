#include "tests/controls/placed.h"

#include <set>

namespace qv::test
{
namespace
{

TEST(Label, PaintsBackgroundAndEachBorderWithoutAText)
{
    const Placed<IQvLabel> label(CLSID_CQvLabel, {60, 40});
    EXPECT_EQ(label.Pixel(0, 0), Container::Colors.back);

    std::set<std::vector<COLORREF>> looks;
    for (LONG style = qvcpBorderStyleSunken; style <= qvcpBorderStyleBump; ++style)
    {
        label.Put(L"BorderStyle", style);
        EXPECT_EQ(label.Pixel(2, 20), Container::Colors.back);
        EXPECT_NE(label.Pixel(1, 20), Container::Colors.back);
        looks.insert({label.Pixel(0, 20), label.Pixel(1, 20)});
    }
    EXPECT_EQ(looks.size(), 4U);
}

TEST(Label, WrapsUnlessItIsCentredVertically)
{
    const Placed<IQvLabel> label(CLSID_CQvLabel, {60, 60});
    label.WriteRedOnBlue(L"HHHH HHHH");
    const RECT wrapped = label.Ink();
    label->put_TextAlign(qvcpTextAlignRight);
    EXPECT_NEAR(label.Ink().right, 57, 3);

    label->put_CenterVertically(VARIANT_TRUE);
    const RECT line = label.Ink();
    EXPECT_GT(Height(wrapped), 2 * Height(line));
    EXPECT_NEAR(line.top + line.bottom, 60, 3);
}

TEST(Label, ShowsItsEdgeAloneWhenThereIsNoRoomInside)
{
    const Placed<IQvLabel> label(CLSID_CQvLabel, {3, 40});
    label.WriteRedOnBlue(L"Text");
    label->put_BorderStyle(qvcpBorderStyleSunken);
    EXPECT_EQ(label.Pixel(0, 20), GetSysColor(COLOR_BTNSHADOW));
}

} // namespace
} // namespace qv::test
