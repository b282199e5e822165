/*
 * Checks what the built libraries offer to COM: registry keys, class factories, resources, type
 * libraries and exports. The Classes table drives most of it: ReadTree collects the keys that a
 * class really has, ExpectedKeys derives those it should have from its kind, and the two maps are
 * compared whole, so that a surplus key fails as surely as a missing one. The tests share the
 * machine's registry. One of them unregisters the library and registers it again, while the
 * fixture and the other tests need it registered.
 */
#include "forms/foundation/type_info.h"
#include "platform/window/canvas.h"
#include "qv_control_pack.h"
#include "qv_prop_page_all.h"
#include "tests/system/host.h"

#include <map>

namespace qv::test
{
namespace
{

constexpr wchar_t Library[] = L"QvForms.dll";

// The kind decides both what is registered and what can be made. Controls and pages have keys and
// a factory, automation classes have keys but no factory, and internal ones have neither and
// appear just in the type library.
enum class Kind
{
    Control,
    Page,
    Automation,
    Internal
};

// The id is a reference, so it must name a CLSID that outlives the table. A resource number of 0
// means that the class has no such resource, and the tests then don't look for one.
struct Class
{
    std::wstring name;
    const CLSID& id;
    Kind kind;
    int registryScript = 0;
    int bitmap = 0;
};

const Class Classes[] = {
    {L"SimpleScriptEditor", CLSID_SimpleScriptEditor, Kind::Control, 103, 102},
    {L"FormEditor", CLSID_FormEditor, Kind::Control, 105, 104},
    {L"FormViewer", CLSID_FormViewer, Kind::Control, 107, 106},
    {L"PropPageSimpleScriptEditor", CLSID_PropPageSimpleScriptEditor, Kind::Page, 111},
    {L"PropPageFormEditor", CLSID_PropPageFormEditor, Kind::Page, 116},
    {L"PropPageExtended", CLSID_PropPageExtended, Kind::Page, 121},
    {L"PropPageFormViewer", CLSID_PropPageFormViewer, Kind::Page, 131},
    {L"FormEditorItemDetails", CLSID_FormEditorItemDetails, Kind::Automation, 134},
    {L"FormEditorItemCollection", CLSID_FormEditorItemCollection, Kind::Automation, 135},
    {L"FormViewerItemCollection", CLSID_FormViewerItemCollection, Kind::Automation, 136},
    {L"FormViewerItemDetails", CLSID_FormViewerItemDetails, Kind::Automation, 137},
    {L"EventSinkPassThrough", CLSID_EventSinkPassThrough, Kind::Automation, 138},
    {L"Script", CLSID_Script, Kind::Internal},
    {L"FormPropertiesAccessor", CLSID_FormPropertiesAccessor, Kind::Internal},
    {L"ViewableForm", CLSID_ViewableForm, Kind::Internal},
};

// Each key below HKEY_CLASSES_ROOT with its default value.
using Keys = std::map<std::wstring, std::wstring>;

// Adds the key and everything below it, depth first. A key that can't be opened adds nothing, so a
// class that is not registered ends up with an empty map.
void ReadTree(const std::wstring& key, Keys& keys)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return;
    // The dereference counts on the key having just been opened: RegistryText gives nothing for a
    // key that is missing.
    keys[key] = *RegistryText(key);
    wchar_t name[MAX_PATH];
    // The name of a registry key has at most 255 characters, so the buffer holds any of them.
    for (DWORD index = 0; RegEnumKeyW(handle, index, name, std::size(name)) == ERROR_SUCCESS; ++index)
        ReadTree(key + L'\\' + name, keys);
    RegCloseKey(handle);
}

// The three roots are siblings, not nested, so each needs its own walk: for FormEditor they are
// QvForms.FormEditor, QvForms.FormEditor.1 and its key under CLSID.
Keys RegisteredKeys(const Class& each)
{
    Keys keys;
    for (const auto& key : {L"QvForms." + each.name, L"QvForms." + each.name + L".1", L"CLSID\\" + GuidText(each.id)})
        ReadTree(key, keys);
    return keys;
}

// Adds layer upon layer: nothing for an internal class, 8 keys for a page, 11 for an automation
// class and 18 for a control. The map holds default values alone, so a named value such as
// ThreadingModel has to be checked elsewhere.
Keys ExpectedKeys(const Class& each)
{
    const std::wstring title = each.name + L" Class";
    const std::wstring id = GuidText(each.id);
    const std::wstring progId = L"QvForms." + each.name;
    const std::wstring current = progId + L".1";
    const std::wstring key = L"CLSID\\" + id;
    Keys keys;
    if (each.kind != Kind::Internal)
    {
        keys.insert({{progId, title},
                     {progId + L"\\CLSID", id},
                     {progId + L"\\CurVer", current},
                     {current, title},
                     {current + L"\\CLSID", id},
                     {key, title},
                     {key + L"\\Programmable", L""},
                     {key + L"\\InprocServer32", BinaryPath(Library)}});
    }
    if (each.kind == Kind::Control || each.kind == Kind::Automation)
    {
        keys.insert({{key + L"\\ProgID", current},
                     {key + L"\\VersionIndependentProgID", progId},
                     {key + L"\\TypeLib", GuidText(LIBID_QVFORMSLib)}});
    }
    if (each.kind == Kind::Control)
    {
        // The toolbox entry is the library's path and the bitmap's resource number, so that of
        // FormEditor ends in ", 104".
        keys.insert({{current + L"\\Insertable", L""},
                     {key + L"\\Control", L""},
                     {key + L"\\Insertable", L""},
                     {key + L"\\ToolboxBitmap32", BinaryPath(Library) + L", " + std::to_wstring(each.bitmap)},
                     {key + L"\\MiscStatus", L"0"},
                     {key + L"\\MiscStatus\\1", L"131473"},
                     {key + L"\\Version", L"1.1"}});
    }
    return keys;
}

// Holds the library loaded for the length of a test, for calls to its exports and searches of its
// resources. The type library comes through the registry instead, so a test can't start unless
// version 1.1 is registered.
class FormsLibrary : public testing::Test
{
protected:
    FormsLibrary() { RequireOk(LoadRegTypeLib(LIBID_QVFORMSLib, 1, 1, 0, types.Put())); }
    ~FormsLibrary() override { FreeLibrary(library); }

    HRESULT CallExport(const char* name) const { return Export<HRESULT WINAPI()>(library, name)(); }

    const HMODULE library = LoadLibraryW(BinaryPath(Library).c_str());
    ComPtr<ITypeLib> types;
};

// The other architecture's build may be registered beside this one: its classes are in a view of their own,
// but it shares the type library's version key.
TEST_F(FormsLibrary, RegistersExactlyItsKeysAndRemovesThemAll)
{
    const std::wstring version = L"TypeLib\\" + GuidText(LIBID_QVFORMSLib) + L"\\1.1";
    const std::wstring path = version + L"\\0\\" + TypeLibrarySystem;
    // Starts from a clean slate, whatever was registered before. If an assertion stops the test
    // between here and the registration below, the library stays unregistered and later tests fail
    // in their fixture.
    ASSERT_EQ(CallExport("DllUnregisterServer"), S_OK);
    for (const Class& each : Classes)
        EXPECT_EQ(RegisteredKeys(each), Keys{});
    EXPECT_FALSE(RegistryText(path));
    // Nothing is left to remove by now, and that must still count as success.
    EXPECT_EQ(CallExport("DllUnregisterServer"), S_OK);

    // Also puts back what the other tests rely on.
    ASSERT_EQ(CallExport("DllRegisterServer"), S_OK);
    for (const Class& each : Classes)
        EXPECT_EQ(RegisteredKeys(each), ExpectedKeys(each));
    EXPECT_EQ(RegistryText(version), L"Quillon Forms");
    EXPECT_EQ(RegistryText(path), BinaryPath(Library));
}

// A frame may apply a page that it has never activated; the page still refuses an object that it does not edit.
TEST_F(FormsLibrary, EachPageAppliesOnlyToItsOwnKindOfObject)
{
    const auto stranger = CreateObject(CLSID_StdFont);
    for (const Class& each : Classes)
    {
        if (each.kind != Kind::Page)
            continue;
        SCOPED_TRACE(each.name);
        const auto page = CreateObject<IPropertyPage>(each.id);
        IUnknown* objects[] = {stranger.Get()};
        // The page takes any object at this point; the refusal is due at Apply, with no Activate
        // in between.
        ASSERT_EQ(page->SetObjects(1, objects), S_OK);
        EXPECT_EQ(page->Apply(), E_UNEXPECTED);
        // An empty set makes the page let go of the font before both are released.
        EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
    }
}

TEST_F(FormsLibrary, EachClassHasItsFactoryResourcesAndDescription)
{
    const auto getClassObject = Export<HRESULT WINAPI(REFCLSID, REFIID, void**)>(library, "DllGetClassObject");
    for (const Class& each : Classes)
    {
        SCOPED_TRACE(each.name);
        const bool creatable = each.kind == Kind::Control || each.kind == Kind::Page;
        ComPtr<IClassFactory> factory;
        ComPtr<IUnknown> object;
        // Asked of the library directly, not through CoCreateInstance, so the answer does not
        // depend on the registry.
        EXPECT_EQ(getClassObject(each.id, IID_IClassFactory, factory.PutVoid()),
                  creatable ? S_OK : CLASS_E_CLASSNOTAVAILABLE);
        if (factory)
        {
            const IID& role = each.kind == Kind::Page ? IID_IPropertyPage : IID_IOleControl;
            // The exchange empties the variable, and the factory is released at the end of this
            // statement. From then on the new object alone keeps the library in use, which the
            // next check depends on.
            EXPECT_EQ(std::exchange(factory, nullptr)->CreateInstance(nullptr, role, object.PutVoid()), S_OK);
        }
        // For FormEditor the object is still alive, so the library must refuse to unload. For
        // Script nothing was made, so it must agree. This holds only while each pass releases all
        // that it created.
        EXPECT_EQ(CanUnload(Library), !creatable);

        if (each.kind != Kind::Internal)
        {
            EXPECT_TRUE(FindResourceA(library, MAKEINTRESOURCEA(each.registryScript), "REGISTRY"));
            EXPECT_EQ(RegistryText(L"CLSID\\" + GuidText(each.id) + L"\\InprocServer32", L"ThreadingModel"),
                      L"Apartment");
        }
        if (each.kind == Kind::Control)
        {
            // As a DIB section the bitmap keeps the colour depth it was stored with; otherwise it
            // would be converted to the screen's, and the 4 bits below could not be checked.
            const Bitmap bitmap(static_cast<HBITMAP>(
                LoadImageA(library, MAKEINTRESOURCEA(each.bitmap), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
            BITMAP shape{};
            // If the bitmap failed to load, the shape stays all zero and the comparison fails.
            GetObjectA(bitmap.get(), sizeof shape, &shape);
            EXPECT_EQ(std::tuple(shape.bmWidth, shape.bmHeight, shape.bmBitsPixel), std::tuple(16, 16, 4));
        }

        ComPtr<ITypeInfo> coclass;
        // Internal classes are looked up too: they have no keys, but the type library must still
        // describe them.
        ASSERT_EQ(types->GetTypeInfoOfGuid(each.id, coclass.Put()), S_OK);
        Bstr name;
        coclass->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr);
        EXPECT_EQ(std::wstring(name.Text()), each.name);
    }
}

TEST_F(FormsLibrary, HasItsNameAndItsEntryPointsInOrder)
{
    Bstr name;
    wchar_t project[16] = L"";
    // Index -1 asks for the name of the library itself, not of one of its types.
    types->GetDocumentation(-1, name.Put(), nullptr, nullptr, nullptr);
    LoadStringW(library, 100, project, std::size(project));
    EXPECT_STREQ(name.Get(), L"QVFORMSLib");
    EXPECT_STREQ(project, L"QvForms");

    int ordinal = 0;
    // The entry points must have the ordinals 1 to 4 in this order, so that a lookup by number and
    // one by name give the same address.
    for (const char* entry : {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"})
        EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCEA(++ordinal)), GetProcAddress(library, entry)) << entry;
}

// As a plain number, a colour would get no colour picker in a host's property browser.
TEST_F(FormsLibrary, DescribesEveryColourPropertyAsAColour)
{
    int colors = 0;
    for (UINT index = 0; index < types->GetTypeInfoCount(); ++index)
    {
        ComPtr<ITypeInfo> members;
        RequireOk(types->GetTypeInfo(index, members.Put()));
        for (UINT function = 0; function < CTypeAttrHolder(members.Get())->cFuncs; ++function)
        {
            const CFuncDescHolder member(function, members.Get());
            const std::wstring name = GetMemberName(members.Get(), member->memid);
            if (!name.ends_with(L"Color"))
                continue;
            // A function without parameters is taken as a getter, whose type is what it returns.
            // Otherwise it is a setter, whose type is that of its first parameter.
            const TYPEDESC& type = (member->cParams == 0 ? member->elemdescFunc : member->lprgelemdescParam[0]).tdesc;
            ComPtr<ITypeInfo> alias;
            // Must stop the test here, because hreftype has a meaning only for a user-defined
            // type.
            ASSERT_EQ(type.vt, VT_USERDEFINED) << name;
            ASSERT_EQ(members->GetRefTypeInfo(type.hreftype, alias.Put()), S_OK) << name;
            // The alias is known by its GUID, so another alias of the same plain number would not
            // pass.
            EXPECT_EQ(CTypeAttrHolder(alias.Get())->guid, GUID_COLOR) << name;
            ++colors;
        }
    }
    // Without a single match the loop would have checked nothing and passed.
    EXPECT_GT(colors, 0);
}

struct LibraryFile
{
    const wchar_t* file;
    const GUID& types;
    WORD major, minor;
};

// What a host needs of each library that is registered: every class that it registers is created from
// this architecture's file, and its type library is found there. Checked alone as well, with the other
// architecture registered beside this one or removed again.
TEST(RegisteredLibraries, CreateTheirClassesAndFindTheirTypeLibrariesInThisArchitecture)
{
    for (const LibraryFile& library : {LibraryFile{L"QvForms.dll", LIBID_QVFORMSLib, 1, 1},
                                       LibraryFile{L"QvControlPack.dll", LIBID_QvControlPack, 1, 0},
                                       LibraryFile{L"QvPropPageAll.dll", LIBID_QVPROPPAGEALLLib, 1, 0}})
    {
        SCOPED_TRACE(library.file);
        Bstr path;
        ComPtr<ITypeLib> types;
        // Asks for the path before loading, so that a type library found in another file is
        // reported as such.
        ASSERT_EQ(QueryPathOfRegTypeLib(library.types, library.major, library.minor, 0, path.Put()), S_OK);
        EXPECT_EQ(std::wstring(path.Text()), BinaryPath(library.file));
        ASSERT_EQ(LoadRegTypeLib(library.types, library.major, library.minor, 0, types.Put()), S_OK);

        int created = 0;
        for (UINT index = 0; index < types->GetTypeInfoCount(); ++index)
        {
            ComPtr<ITypeInfo> type;
            RequireOk(types->GetTypeInfo(index, type.Put()));
            const CTypeAttrHolder attributes(type.Get());
            const std::wstring key = L"CLSID\\" + GuidText(attributes->guid) + L"\\InprocServer32";
            // Leaves out interfaces and other types that are not classes, and classes without a
            // server key, such as the internal ones of QvForms.
            if (attributes->typekind != TKIND_COCLASS || !RegistryText(key))
                continue;
            SCOPED_TRACE(GuidText(attributes->guid));
            EXPECT_EQ(RegistryText(key), BinaryPath(library.file));
            // The library itself refuses to make what the type library calls not creatable.
            const bool creatable = attributes->wTypeFlags & TYPEFLAG_FCANCREATE;
            ComPtr<IUnknown> object;
            // Goes through COM as a host would, registry included. A class that is registered but
            // not creatable must get as far as the library and be turned down there.
            EXPECT_EQ(CoCreateInstance(attributes->guid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.PutVoid()),
                      creatable ? S_OK : CLASS_E_CLASSNOTAVAILABLE);
            created += object != nullptr;
        }
        // Guards against a type library whose classes were all skipped or refused.
        EXPECT_GT(created, 0);
    }
}

} // namespace
} // namespace qv::test
