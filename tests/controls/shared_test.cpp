/*
 * Runs the same tests over every control that Kinds lists. An entry describes a control by its
 * ids, its properties with their saved bytes, its ambient colors and its child window, and a test
 * compares the real control with that. EveryControl creates a new, unplaced control for each test,
 * and tests that need a window place another one in a container. KindsWhere picks the entries for
 * tests that fit only some controls. Operate and OperateByKeys know which input makes each kind
 * with a child raise an event.
 */
#include "platform/control/font.h"
#include "platform/control/property_frame.h"
#include "platform/window/code_page.h"
#include "tests/controls/placed.h"
#include "tests/support/system.h"

#include <algorithm>
#include <map>

namespace qv::test
{
namespace
{

// Its size, 120 by 60, is what the activation test expects of the control's client area and its
// child.
constexpr RECT Place{20, 20, 140, 80};

// A persisted property: its bytes in a new control, a value that it takes, and one that it refuses.
struct Property
{
    const wchar_t* name;
    DISPID id;
    std::string initial;
    // Without a good value the property is checked only for its id and its saved default, as with
    // Font and Picture.
    std::optional<Variant> good = {};
    std::optional<Variant> bad = {};
};

// The good value is the opposite of the initial one, so that putting it is a real change. The bad
// one has the Boolean type but holds 1, which is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0).
Property Flag(const wchar_t* name, DISPID id, bool initial)
{
    Variant one = true;
    one.boolVal = 1;
    return {name, id, Hex(initial ? "0B00 FFFF" : "0B00 0000"), !initial, one};
}

// The initial bytes are those of the value alone; the prefix common to all colors is added here,
// as Number does for its own.
Property Color(const wchar_t* name, DISPID id, const char* initial)
{
    return {name, id, Hex("1300") + Hex(initial), 0x123456UL, 0x7F000000UL};
}

// Where a property has a limit, good and bad are best chosen on either side of it: BorderStyle
// takes 4 and refuses 5.
Property Number(const wchar_t* name, DISPID id, const char* initial, LONG good, LONG bad)
{
    return {name, id, Hex("0300") + Hex(initial), good, bad};
}

struct Kind
{
    // Also the end of the ProgID and of the test's name.
    const wchar_t* name;
    // References suffice, since the ids are constants that outlive every copy of the entry.
    const CLSID& id;
    const IID& interfaceId;
    std::vector<Property> properties;
    // The properties that start as the ambient BackColor and ForeColor.
    std::vector<std::wstring> ambient;
    // Null if the control has no default property, which the activation test then expects to
    // refuse a put to DISPID_VALUE.
    const wchar_t* defaultProperty = nullptr;
    // Null if the control has no child window. This also decides whether the entry gets into the
    // ControlWithChild tests.
    const char* childClass = nullptr;
    DWORD childStyle = 0;
};

// PrintToStringParamName makes the test's name from this output, so it must be unique and hold
// only letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << ToAnsi(kind.name);
}

// The properties must stand in the order in which the control saves them, because the expected
// stream is their initial bytes strung together. A control added here takes part in all tests of
// EveryControl, and its properties and child class bring it into the narrower suites.
std::vector<Kind> Kinds()
{
    const Property enabled = Flag(L"Enabled", -514, true);
    const Property face = Color(L"BackColor", -501, "0F000080");
    const Property faceText = Color(L"ForeColor", -513, "12000080");
    const Property window = Color(L"BackColor", -501, "05000080");
    const Property windowText = Color(L"ForeColor", -513, "08000080");
    const Property font{L"Font", -512,
                        Hex("0900 0352E30B918FCE119DE300AA004BB851 01 0100 00 9001 80380100 0D") + "MS Sans Serif"};
    const Property picture{L"Picture", -523, Hex("0900 0452E30B918FCE119DE300AA004BB851 6C740000 00000000")};
    const Property text{L"Text", -517, Hex("0800 00000000"), L"Gr\u00FC\u00DF \u03A9"};
    const Property left = Number(L"TextAlign", 1000, "00000000", 2, -1);
    const Property border = Number(L"BorderStyle", -504, "00000000", 4, 5);
    const Property sorted = Flag(L"Sorted", 1009, false);
    const std::vector option{enabled, face, faceText, font, text, left, Number(L"Value", 1004, "00000000", 1, 2)};
    // Value comes after Min and Max, which are put first and widen the range to a million either
    // way, so 1'000'001 is just beyond it. The steps may be 0 but not negative.
    const std::vector scroll{enabled,
                             Number(L"Min", 1005, "00000000", -1'000'000, -1'000'001),
                             Number(L"Max", 1006, "64000000", 1'000'000, 1'000'001),
                             Number(L"SmallStep", 1007, "01000000", 0, -1),
                             Number(L"LargeStep", 1008, "0A000000", 2'000'000, 2'000'001),
                             Number(L"Value", 1004, "00000000", 77, 1'000'001)};
    const std::vector<std::wstring> both{L"BackColor", L"ForeColor"};
    return {
        {L"QvButton",
         CLSID_CQvButton,
         IID_IQvButton,
         {enabled, face, faceText, font, text, Number(L"TextAlign", 1000, "01000000", 0, 3)},
         both,
         nullptr,
         "QvButton",
         0x5000000B},
        {L"QvCheckBox", CLSID_CQvCheckBox, IID_IQvCheckBox, option, both, L"Value", "QvButton", 0x5000000B},
        {L"QvRadioButton", CLSID_CQvRadioButton, IID_IQvRadioButton, option, both, L"Value", "QvButton", 0x5000000B},
        // A combo box hands WS_VSCROLL on to its list, and a list hides a bar that it does not need.
        {L"QvComboBox",
         CLSID_CQvComboBox,
         IID_IQvComboBox,
         {enabled, Color(L"FillColor", -510, "0F000080"), window, windowText, font, sorted},
         {L"FillColor"},
         L"Text",
         "ComboBox",
         0x50000242},
        {L"QvListBox",
         CLSID_CQvListBox,
         IID_IQvListBox,
         {enabled, window, windowText, font, sorted},
         {},
         L"SelectedItem",
         "ListBox",
         0x50000141},
        {L"QvTextBox",
         CLSID_CQvTextBox,
         IID_IQvTextBox,
         {enabled, window, windowText, font, text},
         {},
         L"Text",
         "Edit",
         0x500010C4},
        {L"QvHorzScrollBar",
         CLSID_CQvHorzScrollBar,
         IID_IQvHorzScrollBar,
         scroll,
         {},
         L"Value",
         "ScrollBar",
         0x50000000},
        {L"QvVertScrollBar",
         CLSID_CQvVertScrollBar,
         IID_IQvVertScrollBar,
         scroll,
         {},
         L"Value",
         "ScrollBar",
         0x50000001},
        {L"QvLabel",
         CLSID_CQvLabel,
         IID_IQvLabel,
         {face, faceText, font, text, left, Flag(L"CenterVertically", 1002, false), border},
         both,
         L"Text"},
        {L"QvPicture",
         CLSID_CQvPicture,
         IID_IQvPicture,
         {face, picture, Number(L"PictureAlign", 1001, "04000000", 8, 9), Flag(L"SizeToFit", 1003, false), border},
         {L"BackColor"}},
    };
}

// The types must match as well as the texts, so a number 1 is not the same as a string "1".
bool Same(const Variant& a, const Variant& b)
{
    return a.vt == b.vt && TextOf(a.As(VT_BSTR).bstrVal) == TextOf(b.As(VT_BSTR).bstrVal);
}

// The control is created from kind, so kind has to be declared first. It has no container, and
// googletest builds a new fixture for every test, so changes to it do not carry over.
class EveryControl : public testing::TestWithParam<Kind>
{
protected:
    const Kind& kind = GetParam();
    const ComPtr<IDispatch> control = CreateObject<IDispatch>(kind.id);
};

INSTANTIATE_TEST_SUITE_P(Pack, EveryControl, testing::ValuesIn(Kinds()), testing::PrintToStringParamName());

// The cases below apply to some of the controls only.
std::vector<Kind> KindsWhere(const std::function<bool(const Kind&)>& test)
{
    std::vector<Kind> kinds;
    std::ranges::copy_if(Kinds(), std::back_inserter(kinds), test);
    return kinds;
}

// A suffix finds a whole family: "Color" matches BackColor, ForeColor and FillColor alike.
bool HasProperty(const Kind& kind, std::wstring_view suffix)
{
    return std::ranges::any_of(
        kind.properties, [&](const Property& property) { return std::wstring_view(property.name).ends_with(suffix); });
}

// Googletest ties a list of parameters to a fixture class, so each selection of controls needs a
// class of its own, even an empty one.
class ColoredControl : public EveryControl
{
};
class ControlWithFont : public EveryControl
{
};
// Those that take input, all through a child window.
class ControlWithChild : public EveryControl
{
};

INSTANTIATE_TEST_SUITE_P(Pack, ColoredControl,
                         testing::ValuesIn(KindsWhere([](const Kind& kind) { return HasProperty(kind, L"Color"); })),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Pack, ControlWithFont,
                         testing::ValuesIn(KindsWhere([](const Kind& kind) { return HasProperty(kind, L"Font"); })),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Pack, ControlWithChild,
                         testing::ValuesIn(KindsWhere([](const Kind& kind) { return kind.childClass != nullptr; })),
                         testing::PrintToStringParamName());

TEST_P(EveryControl, IsRegistered)
{
    // The name without a version leads to the current one through CurVer, while the class names
    // the versioned one as its ProgID. Both lead to the same class id.
    const std::wstring progId = L"QvControlPack." + std::wstring(kind.name);
    const std::wstring key = L"CLSID\\" + GuidText(kind.id);
    const std::wstring path = BinaryPath(L"QvControlPack.dll");
    const std::map<std::wstring, std::wstring> entries{
        {progId, kind.name},
        {progId + L"\\CLSID", GuidText(kind.id)},
        {progId + L"\\CurVer", progId + L".1"},
        {progId + L".1\\CLSID", GuidText(kind.id)},
        {key, kind.name},
        {key + L"\\ProgID", progId + L".1"},
        {key + L"\\VersionIndependentProgID", progId},
        {key + L"\\InprocServer32", path},
        {key + L"\\Control", L""},
        {key + L"\\ToolboxBitmap32", path + L", 1"},
        {key + L"\\MiscStatus", L"0"},
        {key + L"\\MiscStatus\\1", L"131473"},
        {key + L"\\TypeLib", GuidText(LIBID_QvControlPack)},
        {key + L"\\Version", L"1.0"},
    };
    for (const auto& [name, value] : entries)
        EXPECT_EQ(RegistryText(name), value) << name;
    EXPECT_EQ(RegistryText(key, L"AppID"), L"");
    EXPECT_EQ(RegistryText(key + L"\\InprocServer32", L"ThreadingModel"), L"apartment");
}

TEST_P(EveryControl, AnswersForItsInterfacesButNotForPropertyBags)
{
    // The temporary pointer takes the reference that QueryInterface hands out and releases it at
    // the end of the statement, so nothing is leaked from one interface to the next.
    for (const IID& iid : {kind.interfaceId, IID_IProvideClassInfo2, IID_IProvideClassInfo, IID_IPersistStreamInit,
                           IID_IPersist, IID_IOleControl, IID_IOleObject, IID_IOleInPlaceActiveObject, IID_IOleWindow,
                           IID_IViewObjectEx, IID_IViewObject2, IID_IViewObject, IID_IOleInPlaceObjectWindowless,
                           IID_IOleInPlaceObject, IID_IPersistStorage, IID_ISpecifyPropertyPages, IID_IQuickActivate,
                           IID_IDataObject, IID_IConnectionPointContainer})
        EXPECT_EQ(control->QueryInterface(iid, ComPtr<IUnknown>().PutVoid()), S_OK) << GuidText(iid);
    EXPECT_FALSE(Query<IPersistPropertyBag>(control));
    EXPECT_EQ(RequireInterface<ISupportErrorInfo>(control)->InterfaceSupportsErrorInfo(kind.interfaceId), S_OK);
    EXPECT_TRUE(PropertyPagesOf(control.Get()).empty());
}

TEST_P(EveryControl, SavesItsDefaultsAndRefusesThemCutShort)
{
    // These 20 bytes come before the properties in the stream of every control.
    std::string expected = Hex("10070000 00000000 00000000 D8130000 D8130000");
    for (const Property& property : kind.properties)
        expected += property.initial;
    EXPECT_EQ(SavedBytes(control.Get()), expected);

    // Every shorter length is tried, from nothing at all to one byte too few, so a cut within the
    // header, between two properties or inside a value must fail alike.
    for (size_t size = 0; size < expected.size(); ++size)
        EXPECT_EQ(LoadBytes(control.Get(), expected.substr(0, size)), E_FAIL) << size;
    // Only the first byte differs here, and that alone must make the load fail.
    EXPECT_EQ(LoadBytes(control.Get(), Hex("11") + expected.substr(1)), E_FAIL);

    // Bytes 4 to 11 may hold anything: they are loaded without complaint and written back as they
    // were. The replacement alters expected itself, so it has to come after the checks that use
    // it.
    const std::string reserved = expected.replace(4, 8, "abcdefgh");
    ASSERT_EQ(LoadBytes(control.Get(), reserved), S_OK);
    EXPECT_EQ(SavedBytes(control.Get()).substr(0, 20), reserved.substr(0, 20));
}

TEST_P(EveryControl, AsksValidatesTellsAndPersistsEachProperty)
{
    PropertySpy spy(control.Get());
    for (const auto& [name, id, initial, good, bad] : kind.properties)
    {
        SCOPED_TRACE(ToAnsi(name));
        EXPECT_EQ(IdOf(control.Get(), name), id);
        if (!good)
            continue;
        const Variant before = Get(control.Get(), name);
        const std::string request = "request " + std::to_string(id);
        // The text box changes its Text without asking. For it the refusing sink set below stays
        // in place, and the put must succeed all the same.
        const bool asks = kind.id != CLSID_CQvTextBox || id != DISPID_TEXT;
        if (bad)
        {
            // The sink is asked before the value is checked, so even a value that is refused logs
            // a request, but no change.
            EXPECT_EQ(Put(control.Get(), name, *bad), E_INVALIDARG);
            EXPECT_EQ(spy.Take(), Log{request});
        }
        spy.react = Refuse;
        if (asks)
        {
            // A refusal by the sink is no error: the call succeeds in some form and the old value
            // stays.
            EXPECT_TRUE(SUCCEEDED(Put(control.Get(), name, *good)));
            EXPECT_EQ(spy.Take(), Log{request});
            EXPECT_TRUE(Same(Get(control.Get(), name), before));
            spy.react = nullptr;
        }
        EXPECT_EQ(Put(control.Get(), name, *good), S_OK);
        // Only the first and last entries are checked, since a put may bring about other changes
        // in between.
        const Log log = spy.Take();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front() == request, asks);
        EXPECT_EQ(log.back(), "changed " + std::to_string(id));
        spy.react = nullptr;
    }
    EXPECT_EQ(Query<IPersistStreamInit>(control)->IsDirty(), S_OK);

    // A second control that loads the saved bytes must show every value that was put, which proves
    // that each one is both written and read.
    const auto copy = CreateObject<IDispatch>(kind.id);
    ASSERT_EQ(LoadBytes(copy.Get(), SavedBytes(control.Get())), S_OK);
    for (const Property& property : kind.properties)
        EXPECT_TRUE(!property.good || Same(Get(copy.Get(), property.name), *property.good)) << property.name;
}

TEST_P(ColoredControl, TakesTheAmbientColorsOnceAndLetsSavedOnesWin)
{
    const TopWindow top;
    const std::string saved = SavedBytes(control.Get());
    const Container fresh(top.Window(), kind.id, Place);
    // This one starts from the saved defaults, so it must keep them although its container offers
    // ambient colors too.
    const Container loaded(top.Window(), kind.id, Place, ItemMode::Run, StreamOf(saved).Get());
    // The change comes after the control was created and must have no effect on it: the checks
    // below still expect the first ambient color.
    fresh.Ambient()->put_BackColor(Red);

    for (const Property& property : kind.properties)
    {
        if (!std::wstring_view(property.name).ends_with(L"Color"))
            continue;
        // The unplaced control has met no container, so its colors are the built-in defaults.
        const OLE_COLOR own = GetNumber(control.Get(), property.name);
        // The combo box's FillColor follows the ambient BackColor, while its own BackColor follows
        // nothing and keeps its default.
        const OLE_COLOR ambient = property.id == DISPID_FORECOLOR ? Container::Colors.fore : Container::Colors.back;
        const bool follows = std::ranges::count(kind.ambient, property.name) != 0;
        EXPECT_EQ(Get(fresh.Control<IDispatch>().Get(), property.name).ulVal, follows ? ambient : own) << property.name;
        EXPECT_EQ(Get(loaded.Control<IDispatch>().Get(), property.name).ulVal, own) << property.name;
    }
}

TEST_P(ControlWithFont, CopiesAFontThatIsPutAndKeepsOneThatIsPutByReference)
{
    const ComPtr<IFontDisp> font = CreateDefaultFont();
    ASSERT_EQ(Put(font.Get(), L"Italic", true), S_OK);
    // The variant that Get returns lasts until the end of the statement, long enough for Query to
    // take the font out of it.
    const auto stored = [&] { return Query<IFontDisp>(Get(control.Get(), L"Font").pdispVal); };

    EXPECT_EQ(Put(control.Get(), L"Font", font.Get()), S_OK);
    // A different object that is italic as well shows that the font was copied with its settings
    // and not replaced by a default one.
    EXPECT_NE(stored(), font);
    EXPECT_TRUE(GetNumber(stored().Get(), L"Italic"));
    EXPECT_EQ(PutProperty(control.Get(), DISPID_FONT, font.Get()), S_OK);
    EXPECT_EQ(Put(control.Get(), L"Font", static_cast<IDispatch*>(nullptr)), E_POINTER);
    // The control now holds the very object it was given, and the refused null has not displaced
    // it.
    EXPECT_EQ(stored(), font);
}

TEST_P(EveryControl, ActivatesInTheSystemsContainerWithItsChildAndItsDefaultProperty)
{
    const TopWindow top;
    const SystemContainer container(top.Window(), kind.id, Place);
    const auto active = RequireInterface<IDispatch>(container.Control());
    ASSERT_TRUE(container.ControlWindow());
    EXPECT_EQ(container.ControlWindow().ClientRect(), (RECT{0, 0, 120, 60}));

    // A list can select only what it holds, so it needs an item "1" before that value is put.
    if (kind.id == CLSID_CQvListBox)
        Call(active.Get(), L"AddItem", {L"1"});
    // The text "1" suits every default property: it is a valid text, a valid number for Value and
    // the item just added. Controls without a default property must refuse it.
    EXPECT_EQ(SUCCEEDED(PutProperty(active.Get(), DISPID_VALUE, L"1")), kind.defaultProperty != nullptr);
    if (kind.defaultProperty)
    {
        EXPECT_EQ(GetText(active.Get(), kind.defaultProperty), L"1");
        EXPECT_EQ(GetText(active.Get(), L"_Default"), L"1");
    }

    const WindowRef child = GetWindow(container.ControlWindow(), GW_CHILD);
    // The control's first child must be the window of the expected class, or there must be none at
    // all.
    ASSERT_EQ(child, kind.childClass ? FindDescendant(container.ControlWindow(), kind.childClass) : nullptr);
    if (!kind.childClass)
        return;
    EXPECT_EQ(child.Style() & ~WS_VSCROLL, kind.childStyle);
    const RECT rect = child.RectIn(container.ControlWindow());
    // A combo box sets its own height, so its bottom edge is compared with itself and only the
    // other three edges count.
    EXPECT_EQ(rect, (RECT{0, 0, 120, kind.id == CLSID_CQvComboBox ? rect.bottom : 60}));
    SetFocus(container.ControlWindow());
    // The focus was given to the control's outer window, which has to pass it on to the child.
    EXPECT_TRUE(child.ContainsFocus());
}

// Makes each control that has events raise one.
void Operate(WindowRef window, const Kind& kind)
{
    // Call this only for a kind with a child class, as a string_view cannot be made from null. A
    // list needs an item first, or the click selects nothing.
    SetFocus(window);
    if (kind.id == CLSID_CQvComboBox || kind.id == CLSID_CQvTextBox)
        TypeText("a");
    else if (std::string_view(kind.childClass) == "QvButton" || kind.id == CLSID_CQvListBox)
        Click(window, {8, 8});
    else
        PressKeys({VK_END});
}

// The same from the keyboard, into the child that has the focus.
void OperateByKeys(const Kind& kind)
{
    // Unlike Operate, this leaves the focus where it is, so the caller decides which window gets
    // the keys.
    if (kind.id == CLSID_CQvTextBox)
        TypeText("a\t");
    else if (kind.id == CLSID_CQvComboBox)
        TypeText("a");
    else if (kind.id == CLSID_CQvListBox)
        PressKeys({VK_DOWN});
    else if (std::string_view(kind.childClass) == "QvButton")
        PressKeys({VK_SPACE});
    else
        PressKeys({VK_END});
}

// The window and all that lies inside it, outermost first.
std::vector<WindowRef> WindowsFrom(WindowRef window)
{
    // The window goes in before the lists of its children, which the recursion appends one after
    // another. The result is a copy and stays as it is when the focus moves.
    std::vector<WindowRef> windows{window};
    for (const WindowRef child : ChildrenOf(window))
        std::ranges::copy(WindowsFrom(child), std::back_inserter(windows));
    return windows;
}

TEST_P(ControlWithChild, TakesNoKeysOnceDisabledWhileItHasTheFocusNorWhenItIsGivenTheFocus)
{
    const TopWindow top;
    const Container container(top.Window(), kind.id, Place);
    const auto active = container.Control<IDispatch>();
    if (kind.id == CLSID_CQvListBox)
        Call(active.Get(), L"AddItem", {L"one"});
    // Also what lives in the child alone.
    const auto state = [&] {
        return SavedBytes(active.Get()) +
               (kind.defaultProperty ? ToAnsi(GetText(active.Get(), kind.defaultProperty)) : "");
    };
    EventSpy events(active.Get());

    // Keys that the container offers to the control first, and keys that it only dispatches.
    for (const KeyFilter filter : {&OfferToControl, KeyFilter()})
    {
        SCOPED_TRACE(filter ? "offered" : "dispatched");
        // The focus has to be inside the control before it is disabled, as the first round of keys
        // tests just that case.
        SetFocus(container.ControlWindow());
        ASSERT_EQ(Put(active.Get(), L"Enabled", false), S_OK);
        // Taken after disabling, since Enabled is part of the saved bytes and would otherwise
        // count as a difference.
        const std::string before = state();
        SetKeyFilter(filter);
        OperateByKeys(kind);
        // As Tab in a form would, or a host that gives the focus to any window of the control.
        for (const WindowRef window : WindowsFrom(container.HostWindow()))
        {
            SetFocus(window);
            EXPECT_FALSE(container.ControlWindow().ContainsFocus());
            OperateByKeys(kind);
        }
        // Put back before anything that can end the test early, so that later tests do not run
        // without the filter.
        SetKeyFilter(OfferToControl);
        EXPECT_EQ(events.Take(), Log{});
        EXPECT_EQ(state(), before);
        ASSERT_EQ(Put(active.Get(), L"Enabled", true), S_OK);
    }
    // The same keys must raise an event once the control is enabled again. Without this, keys that
    // never do anything would pass the checks above.
    SetFocus(container.ControlWindow());
    OperateByKeys(kind);
    EXPECT_NE(events.Take(), Log{});
}

TEST_P(ControlWithChild, MayBeDestroyedByItsOwnEvent)
{
    const TopWindow top;
    std::optional<Container> container(std::in_place, top.Window(), kind.id, Place);
    if (kind.id == CLSID_CQvListBox)
        Call(container->Control<IDispatch>().Get(), L"AddItem", {L"one"});
    EventSpy events(container->Control<IUnknown>().Get());
    // The handler runs inside the control's own event, so the control is taken down while its code
    // is still on the stack. The spy disconnects first, while there is still a control to
    // disconnect from.
    events.react = [&](auto&) {
        events.Disconnect();
        container.reset();
        return S_OK;
    };
    Operate(container->ControlWindow(), kind);
    // An empty optional also proves that the event was raised, because only the handler resets it.
    EXPECT_FALSE(container);
}

} // namespace
} // namespace qv::test
