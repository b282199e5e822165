/*
 * Keeps property values in a map that Invoke reads and replaces, and logs each put as text. Tests
 * may also change `values` and `predefined` directly, which leaves no log entry and notifies
 * nobody. GetPredefinedStrings hands out cookies that GetPredefinedValue turns back into positions
 * in `predefined`, so that list must not be reordered between the two calls. Lookups use at(),
 * whose exception for a missing key NoThrow keeps from the COM caller.
 */
#include "tests/proppage/sample_object.h"

#include "platform/control/font.h"
#include "platform/window/code_page.h"
#include "tests/support/automation.h"

#include "qv_sample.h"

namespace qv::test
{
namespace
{

// Cookie 102 stands for entry 2. A caller that passes a plain index fails: 0 - 100 wraps to a huge
// DWORD, which at() rejects.
constexpr DWORD FirstCookie = 100;

// The flags matter only for objects. True gives "BOOL -1", and a type missing from the table
// throws, so a test that writes another type needs a new row here.
std::string Described(const Variant& value, WORD flags)
{
    static const std::map<VARTYPE, std::string> names{{VT_EMPTY, "EMPTY"}, {VT_I2, "I2"},     {VT_I4, "I4"},
                                                      {VT_R8, "R8"},       {VT_BOOL, "BOOL"}, {VT_BSTR, "BSTR"}};
    if (value.vt == VT_DISPATCH)
        return flags == DISPATCH_PROPERTYPUTREF ? "DISPATCH by reference" : "DISPATCH";
    return names.at(value.vt) + ' ' + ToAnsi(TextOf(value.As(VT_BSTR).bstrVal));
}

// Serves both CALPOLESTR and CADWORD. The elements come from the COM task allocator because the
// caller frees them, and they are uninitialized until filled.
template <class Array>
void Allocate(Array& array, size_t count)
{
    array.cElems = static_cast<ULONG>(count);
    array.pElems = static_cast<decltype(array.pElems)>(CoTaskMemAlloc(count * sizeof *array.pElems));
}

} // namespace

// CountId has no value, so reading it fails. AlignId's empty list still makes GetPredefinedStrings
// succeed, with zero entries.
SampleObject::SampleObject()
    : type(Module::TypeInfo(DIID_DSample)), values{{TextId, L"Hello & co"},
                                                   {RatioId, Variant(L"0.5").As(VT_R8)},
                                                   {TagId, 42},
                                                   {AlignId, alignRight},
                                                   {WidthId, 1440},
                                                   {SpeedId, Variant(20).As(VT_I2)},
                                                   {FontId, CreateDefaultFont().Get()},
                                                   {PictureId, static_cast<IDispatch*>(nullptr)},
                                                   {BackColorId, ULONG{0x0000FF}},
                                                   {EnabledId, true}},
      predefined{{SpeedId, {{L"Slow", 10}, {L"Steady", 20}, {L"Fast", L"30"}}}, {AlignId, {}}}
{
    RequireOk(Put(values[FontId].pdispVal, L"Name", L"Liberation Sans"));
}

bool SampleObject::HasListener()
{
    ComPtr<IEnumConnections> connections;
    RequireOk(notifier.EnumConnections(connections.Put()));
    // Skip gives S_FALSE when fewer than one connection is left, so S_OK means that somebody
    // listens.
    return connections->Skip(1) == S_OK;
}

HRESULT SampleObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO*,
                             UINT*)
{
    return NoThrow([&] {
        // An exact comparison: a get combined with DISPATCH_METHOD would go on to the checks for a
        // put.
        if (flags == DISPATCH_PROPERTYGET)
            return RequireOk(VariantCopy(result, &values.at(id)));
        Require(arguments->cArgs == 1 && arguments->cNamedArgs == 1 &&
                *arguments->rgdispidNamedArgs == DISPID_PROPERTYPUT);
        // Creates the entry if it was missing, so a property that could not be read becomes
        // readable after a put.
        values[id] = Variant(*arguments->rgvarg);
        m_writes.push_back(Described(values[id], flags));
    });
}

HRESULT SampleObject::GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies)
{
    return NoThrow([&] {
        const auto& entries = predefined.at(id);
        Allocate(*strings, entries.size());
        Allocate(*cookies, entries.size());
        for (DWORD index = 0; index < entries.size(); ++index)
        {
            strings->pElems[index] = TaskString(entries[index].first);
            cookies->pElems[index] = FirstCookie + index;
        }
    });
}

HRESULT SampleObject::GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value)
{
    return NoThrow([&] {
        Variant& entry = predefined.at(id).at(cookie - FirstCookie).second;
        return entry.vt == VT_EMPTY ? E_FAIL : VariantCopy(value, &entry);
    });
}

} // namespace qv::test
