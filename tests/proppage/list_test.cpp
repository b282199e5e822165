/*
 * Checks the property list of the page: its registration, the rows it offers, how values are
 * drawn, and how it follows and writes to its object. Most tests put a page on an object with
 * PageOn, which shows it in the fixture's top window for as long as the returned PageSpy lives.
 * Rows are compared by name through the object's type information, values by the ink and pixels on
 * the screen. The sample object's values can be changed behind the page's back, so a test decides
 * itself when the page is told.
 */
#include "forms/foundation/type_info.h"
#include "platform/control/font.h"
#include "platform/window/code_page.h"
#include "tests/proppage/page_fixture.h"
#include "tests/support/automation.h"
#include "tests/support/system.h"

#include "qv_fixture.h"

namespace qv::test
{
namespace
{

// Offers three names for the width and backs that count with less than it says.
enum class Flaw
{
    NoNames,
    NoCookies,
    NoArrays,
    FewerCookies
};

// Behaves like SampleObject except for the names of one property, where counts and arrays disagree
// in the way the flaw says. A page that trusted the counts would read through a null pointer or
// past the end of an array.
class CarelessObject : public SampleObject
{
public:
    explicit CarelessObject(Flaw flaw) noexcept : m_flaw(flaw) {}

    STDMETHODIMP GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) override
    {
        if (id != WidthId)
            return SampleObject::GetPredefinedStrings(id, strings, cookies);
        // The counts are set for each flaw, so a missing array still claims three elements. With
        // FewerCookies there are three names and two cookies.
        constexpr ULONG Count = 3;
        *strings = {Count, nullptr};
        *cookies = {m_flaw == Flaw::FewerCookies ? Count - 1 : Count, nullptr};
        if (m_flaw != Flaw::NoNames && m_flaw != Flaw::NoArrays)
        {
            // By COM's rule the caller frees what it is given here, so the arrays must come from
            // the task allocator.
            strings->pElems = static_cast<LPOLESTR*>(CoTaskMemAlloc(Count * sizeof(LPOLESTR)));
            for (ULONG index = 0; index < Count; ++index)
                strings->pElems[index] = TaskString(L"Wide");
        }
        if (m_flaw != Flaw::NoCookies && m_flaw != Flaw::NoArrays)
        {
            // Sized by the count of cookies and not of names, so that with FewerCookies the memory
            // really ends after two.
            cookies->pElems = static_cast<DWORD*>(CoTaskMemAlloc(cookies->cElems * sizeof(DWORD)));
            for (ULONG index = 0; index < cookies->cElems; ++index)
                cookies->pElems[index] = index;
        }
        return S_OK;
    }

private:
    const Flaw m_flaw;
};

class PropertyList : public PageFixture
{
protected:
    // The pointers are not owned by the list: the caller keeps the objects alive for as long as
    // the page is used.
    PageSpy PageOn(std::vector<IUnknown*> objects)
    {
        return PageSpy(CLSID_PropPageAll, top.Window(), std::move(objects));
    }

    // At a size that shows every row.
    static void Enlarge(const PageSpy& site)
    {
        const RECT rect{0, 0, 500, 400};
        RequireOk(site.Page()->Move(&rect));
    }

    Log Rows(IUnknown* object) const
    {
        ComPtr<ITypeInfo> type;
        RequireOk(RequireInterface<IDispatch>(object)->GetTypeInfo(0, LOCALE_USER_DEFAULT, type.Put()));
        Log names;
        // The data of each item is the DISPID of its property, from which the type information
        // gives the name. The names come in the order of the rows, so a comparison also checks the
        // sorting.
        for (LRESULT row = 0; row < List().Send(LB_GETCOUNT); ++row)
            names.push_back(ToAnsi(GetMemberName(type.Get(), static_cast<DISPID>(List().Send(LB_GETITEMDATA, row)))));
        return names;
    }

    Log RowsOfPageOn(const ComPtr<IUnknown>& object)
    {
        // Must stay alive until the rows are read, as the list goes with the page.
        const PageSpy site = PageOn({object.Get()});
        return Rows(object.Get());
    }

    const ComPtr<IUnknown> object = sample->Self();
};

TEST_F(PropertyList, IsRegisteredAndDescribesItself)
{
    const std::wstring classKey = L"CLSID\\{6D94B210-3E57-4A8C-B1F6-0C72E5A9D341}";
    EXPECT_EQ(RegistryText(classKey), L"PropPageAll Class");
    EXPECT_FALSE(RegistryText(classKey + L"\\ProgID"));
    EXPECT_EQ(RegistryText(L"QvPropPageAll.PropPageAll\\CurVer"), L"QvPropPageAll.PropPageAll.1");
    EXPECT_EQ(RegistryText(L"TypeLib\\" + GuidText(LIBID_QVPROPPAGEALLLib) + L"\\1.0"),
              L"QvPropPageAll 1.0 Type Library");
    {
        const PageSpy site = PageOn({object.Get()});
        PROPPAGEINFO info{};
        ASSERT_EQ(site.Page()->GetPageInfo(&info), S_OK);
        EXPECT_STREQ(info.pszTitle, L"All");
        EXPECT_STREQ(info.pszDocString, L"All Properties");
        EXPECT_STREQ(info.pszHelpFile, L"None");
        EXPECT_EQ(List().Style() & ~WS_BORDER, 0x50231113U);
        Enlarge(site);
        // Of the 500 by 400 page, 8 pixels stay free at the sides and 10 above and below.
        EXPECT_EQ(List().RectIn(site.Dialog()), (RECT{8, 10, 492, 390}));
    }
    EXPECT_TRUE(CanUnload(L"QvPropPageAll.dll"));
}

TEST_F(PropertyList, ListsWhatCanBeEditedByNameWithoutRegardToCase)
{
    // A sort by character code would put "count" and "ratio" after all the names with a capital.
    EXPECT_EQ(RowsOfPageOn(object), (Log{"Align", "BackColor", "count", "Enabled", "Font", "Picture", "ratio", "Speed",
                                         "Tag", "Text", "Width"}));
    EXPECT_EQ(RowsOfPageOn(CreateObject(CLSID_Fixture)),
              (Log{"BackColor", "Number", "RefusesToSave", "Text", "WantsTab"}));
}

// The IDL compiler has no way to say this of a variable.
TEST_F(PropertyList, LeavesOutHiddenAndUnbrowsableVariables)
{
    // The library is built in memory and never saved, so its file name does not matter. The sample
    // then hands out this type in place of its own.
    ComPtr<ICreateTypeLib2> library;
    ComPtr<ICreateTypeInfo> type;
    ASSERT_EQ(CreateTypeLib2(SYS_WIN64, L"unsaved.tlb", library.Put()), S_OK);
    ASSERT_EQ(library->CreateTypeInfo(Bstr(L"DFlags").Get(), TKIND_DISPATCH, type.Put()), S_OK);
    const std::pair<const wchar_t*, WORD> variables[] = {
        {L"Hidden", VARFLAG_FHIDDEN}, {L"Bindable", VARFLAG_FBINDABLE}, {L"Unbrowsable", VARFLAG_FNONBROWSABLE}};
    for (MEMBERID index = 0; const auto& [name, flags] : variables)
    {
        VARDESC variable{};
        variable.memid = index;
        variable.elemdescVar.tdesc.vt = VT_I4;
        variable.wVarFlags = flags;
        variable.varkind = VAR_DISPATCH;
        ASSERT_EQ(type->AddVarDesc(index, &variable), S_OK);
        // A name can be set only for a variable that has been added, so both calls use the same
        // index and it moves on after the second.
        ASSERT_EQ(type->SetVarName(index++, Bstr(name).Get()), S_OK);
    }
    sample->type = RequireInterface<ITypeInfo>(type);
    EXPECT_EQ(RowsOfPageOn(object), Log{"Bindable"});
}

TEST_F(PropertyList, ListsObjectsOfTheSystem)
{
    EXPECT_EQ(RowsOfPageOn(CreateDefaultFont()),
              (Log{"Bold", "Charset", "Italic", "Name", "Size", "Strikethrough", "Underline", "Weight"}));
    EXPECT_EQ(RowsOfPageOn(CreateObject(ClassIdOf(L"MSScriptControl.ScriptControl"))),
              (Log{"AllowUI", "Language", "SitehWnd", "State", "Timeout", "UseSafeSubset"}));
}

TEST_F(PropertyList, StaysEmptyWithoutOneReadableObject)
{
    const auto unreadable = MakeObject<SampleObject>();
    unreadable->predefined[WidthId] = {{L"Broken", Variant()}};
    const auto noDispatch = CreateObject(CLSID_PropPageAll);
    // No object, a null one, two at once, one without properties to offer, and one whose
    // predefined value cannot be read.
    std::vector<std::vector<IUnknown*>> cases{
        {}, {nullptr}, {object.Get(), object.Get()}, {noDispatch.Get()}, {unreadable->Self().Get()}};
    // Holds the references, since the cases keep bare pointers. Growing the vector moves the
    // references but not the objects they point to.
    std::vector<ComPtr<IUnknown>> careless;
    for (const Flaw flaw : {Flaw::NoNames, Flaw::NoCookies, Flaw::NoArrays, Flaw::FewerCookies})
        cases.push_back({careless.emplace_back(MakeObject<CarelessObject>(flaw)->Self()).Get()});
    for (const auto& objects : cases)
    {
        const PageSpy site = PageOn(objects);
        EXPECT_EQ(List().Send(LB_GETCOUNT), 0);
        // An empty list has no row for a click or a key to act on, and neither may do harm.
        Click(List(), {5, 5});
        PressKeys({VK_DELETE});
    }
    // The page has been on this object and is gone by now, so a listener still connected would
    // have been left behind.
    EXPECT_FALSE(unreadable->HasListener());
}

TEST_F(PropertyList, ShowsEachKindOfValue)
{
    const PageSpy site = PageOn({object.Get()});
    Enlarge(site);
    const std::pair<DISPID, const char*> rows[] = {{TextId, "Hello & co"},
                                                   {RatioId, "0.5"},
                                                   {TagId, "42"},
                                                   {AlignId, "5 - alignRight"},
                                                   {WidthId, "1440"},
                                                   {SpeedId, "Steady"},
                                                   {FontId, "Liberation Sans - 8pt"},
                                                   {PictureId, "<Invalid>"},
                                                   {CountId, "<Unknown>"},
                                                   {BackColorId, " &H000000FF&"},
                                                   {EnabledId, "True"}};
    for (const auto& [id, text] : rows)
        EXPECT_TRUE(ValueReads(id, text)) << text;
    // This text has a measure of its own, so the check fails on the ink. Without an entry it would
    // fail for any row and prove nothing.
    EXPECT_FALSE(ValueReads(WidthId, "144056"));

    // Grey lines below the row and between its halves; the name from the left edge, the swatch and text
    // right of the line. At this size the list is 463 pixels wide.
    const RECT row = RowRect(BackColorId);
    // Each row is 15 pixels high, the last of them the grey line. Half of 463 is 231, the column
    // of the dividing line.
    ASSERT_EQ(row, (RECT{0, 15, 463, 30}));
    const auto at = [&](LONG x, LONG y) { return PixelAt(List(), {x, row.top + y}); };
    EXPECT_EQ(at(0, 14), ButtonFaceGrey);
    EXPECT_EQ(at(462, 14), ButtonFaceGrey);
    EXPECT_EQ(at(231, 0), ButtonFaceGrey);
    EXPECT_EQ(at(231, 13), ButtonFaceGrey);
    EXPECT_EQ(at(230, 7), WindowWhite);
    EXPECT_EQ(at(232, 7), WindowWhite);
    EXPECT_TRUE(Reads(List(), {0, row.top, 231, row.top + 14}, "BackColor"));
    // The swatch is 12 pixels square, from (233, 1) to (244, 12) in the row, with a black outline.
    for (const POINT edge : {POINT{233, 1}, {244, 1}, {233, 12}, {244, 12}, {238, 1}, {238, 12}, {233, 6}, {244, 6}})
        EXPECT_EQ(at(edge.x, edge.y), Black) << edge.x << ',' << edge.y;
    for (const POINT inside : {POINT{234, 2}, {243, 2}, {234, 11}, {243, 11}})
        EXPECT_EQ(at(inside.x, inside.y), RGB(255, 0, 0)) << inside.x << ',' << inside.y;
    for (const POINT outside : {POINT{232, 6}, {245, 6}, {238, 0}, {238, 13}})
        EXPECT_EQ(at(outside.x, outside.y), WindowWhite) << outside.x << ',' << outside.y;
    EXPECT_TRUE(Reads(List(), {246, row.top, 446, row.top + 14}, " &H000000FF&"));

    // The first click only selects, and brings the button. The second is beside it.
    const POINT onButton{row.right - 4, row.top + 3};
    EXPECT_EQ(PixelAt(List(), onButton), WindowWhite);
    Click(List(), onButton);
    // The row's centre is at column 231, on the dividing line, so no editor is opened.
    Click(List(), CenterOf(row));
    // Only the name is highlighted; the value's half stays white up to the button.
    EXPECT_TRUE(Reads(List(), {0, row.top, 231, row.top + 14}, "BackColor", HighlightBlue));
    EXPECT_EQ(at(232, 7), WindowWhite);
    EXPECT_EQ(at(445, 7), WindowWhite);
    EXPECT_EQ(at(446, 7), RGB(227, 227, 227)); // the button's light edge
    EXPECT_EQ(PixelAt(List(), onButton), ButtonFaceGrey);
    EXPECT_EQ(at(454, 7), Black);
    EXPECT_EQ(sample->TakeWrites(), Log{});
}

TEST_F(PropertyList, FollowsTheObjectsChanges)
{
    const PageSpy site = PageOn({object.Get()});
    Enlarge(site);
    // Changing the values tells the page nothing; the rows keep their old text until the notifier
    // or a click makes the page read again.
    sample->values[AlignId] = 7;
    sample->values[BackColorId] = ULONG{0x8000000F};
    sample->values[WidthId] = L"no number";
    sample->values[TextId] = L"Selected";
    sample->values.erase(EnabledId);

    sample->notifier.Changed(AlignId);
    // No property has this DISPID, so the page has to ignore it.
    sample->notifier.Changed(999);
    // Text was changed without notice. Selecting its row reads it anew, while Width still shows
    // 1440.
    Click(List(), CenterOf(RowRect(TextId)));
    EXPECT_TRUE(ValueReads(AlignId, "7"));
    EXPECT_TRUE(ValueReads(TextId, "Selected"));
    EXPECT_TRUE(ValueReads(WidthId, "1440"));

    // DISPID_UNKNOWN stands for all properties at once. Now the text in Width, which is no number,
    // and the erased Enabled are noticed.
    sample->notifier.Changed(DISPID_UNKNOWN);
    EXPECT_TRUE(ValueReads(BackColorId, " &H8000000F&"));
    EXPECT_EQ(SwatchColor(BackColorId), ButtonFaceGrey);
    EXPECT_TRUE(ValueReads(WidthId, "<Unknown>"));
    EXPECT_TRUE(ValueReads(EnabledId, "<Unknown>"));
}

TEST_F(PropertyList, LetsGoOfItsObjectWhenItIsGivenAnother)
{
    const PageSpy site = PageOn({object.Get()});
    EXPECT_TRUE(sample->HasListener());

    const ComPtr<IUnknown> control = CreateObject(CLSID_Fixture);
    // Listens to the control independently of the page, to show that the control's notifications
    // still work after the page has been deactivated.
    PropertySpy bystander(control.Get());
    IUnknown* objects[] = {control.Get()};
    ASSERT_EQ(site.Page()->SetObjects(1, objects), S_OK);
    ASSERT_EQ(site.Page()->Deactivate(), S_OK);
    // By now the page has taken another object and been deactivated; either way the sample must be
    // free of it.
    EXPECT_FALSE(sample->HasListener());
    Put(Query<IDispatch>(control).Get(), L"Number", 1);
    EXPECT_EQ(bystander.Take(), (Log{"request 2", "changed 2"}));

    const RECT rect{0, 0, 400, 300};
    ASSERT_EQ(site.Page()->Activate(top.Window(), &rect, FALSE), S_OK);
    // The same five rows that a new page shows for this object: the one given before the
    // deactivation is kept.
    EXPECT_EQ(List().Send(LB_GETCOUNT), 5);
}

TEST_F(PropertyList, WritesThroughADualInterfaceAndIsNeverDirty)
{
    const auto control = CreateObject<IDispatch>(CLSID_Fixture);
    // A system colour makes the popup open on its list, so ClickEntry needs no click on a tab
    // first.
    Put(control.Get(), L"BackColor", ULONG{0x80000001});
    PageSpy site = PageOn({control.Get()});
    const DISPID number = IdOf(control.Get(), L"Number");
    Play({Open(number), Do([] { TypeText("7"); }), ClickAway(), UntilClosed(),       //
          Open(number), Do([] { TypeText("refused"); }), ClickAway(), UntilClosed(), //

          Open(BackColorId), ClickEntry(2), UntilClosed()});
    // The second entry was not accepted and left the number as the first had made it.
    EXPECT_EQ(GetNumber(control.Get(), L"Number"), 70);
    EXPECT_TRUE(ValueReads(BackColorId, " &H80000002&"));
    EXPECT_EQ(SwatchColor(BackColorId), ActiveCaptionBlue);
    // Values are written at once, so the page has nothing to report to its site and nothing left
    // for Apply.
    EXPECT_EQ(site.Take(), Log{});
    EXPECT_EQ(site.Page()->IsPageDirty(), S_FALSE);
    EXPECT_EQ(site.Page()->Apply(), S_OK);
}

} // namespace
} // namespace qv::test
