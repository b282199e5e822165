/*
 * Checks how the label paints its background, borders and text, and that it saves alike when
 * aggregated into another object. The painting tests compare pixels and ink bounds of a placed
 * label. The last test needs no window: it wraps a label in an Extender, which answers for its own
 * interfaces first and passes other requests to the label inside.
 */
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
        // A border is 2 pixels wide, and the pair of its colours is its look. Four entries in the
        // set mean that no two styles look alike.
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
    // Centring keeps the text on one line, while the wrapped text takes more than twice that
    // height.
    EXPECT_GT(Height(wrapped), 2 * Height(line));
    EXPECT_NEAR(line.top + line.bottom, 60, 3);
}

TEST(Label, ShowsItsEdgeAloneWhenThereIsNoRoomInside)
{
    // Two borders of 2 pixels need 4, so 3 leave less than nothing for the text.
    const Placed<IQvLabel> label(CLSID_CQvLabel, {3, 40});
    label.WriteRedOnBlue(L"Text");
    label->put_BorderStyle(qvcpBorderStyleSunken);
    EXPECT_EQ(label.Pixel(0, 20), GetSysColor(COLOR_BTNSHADOW));
}

// A container's wrapper around a control, whose IDispatch is its own and has none of the control's slots.
class Extender : public Implements<IDispatch>
{
public:
    HRESULT FinalConstruct()
    {
        // Passing itself as the outer object makes this an aggregate, for which COM requires that
        // IUnknown be asked for.
        return CoCreateInstance(CLSID_CQvLabel, this, CLSCTX_INPROC_SERVER, IID_IUnknown, m_inner.PutVoid());
    }

    void FinalRelease() { m_inner = nullptr; }

    void* FindInterface(REFIID iid) noexcept
    {
        void* found = Implements::FindInterface(iid);
        // The inner object counts its references on this one. The pointer is returned uncounted,
        // so the count that QueryInterface took is given back.
        if (!found && m_inner && SUCCEEDED(m_inner->QueryInterface(iid, &found)))
            Release();
        return found;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return CopyOut(count, 1U); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return Query<IDispatch>(m_inner)->GetTypeInfo(index, locale, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override
    {
        return Query<IDispatch>(m_inner)->Invoke(id, iid, locale, flags, arguments, result, exception, badArgument);
    }

private:
    ComPtr<IUnknown> m_inner;
};

TEST(Label, SavesTheSameWithoutATextWhenItIsAggregated)
{
    EXPECT_EQ(SavedBytes(MakeObject<Extender>().Get()), SavedBytes(CreateObject(CLSID_CQvLabel).Get()));
}

} // namespace
} // namespace qv::test
