#include "platform/compat/control_classes.h"

#include "platform/com/com_ptr.h"

#include <comcat.h>

#include <algorithm>
#include <memory>
#include <string>

namespace qv
{
namespace
{

// The longest name that a registry key can have, with its terminator.
constexpr DWORD KeyNameSize = 256;

auto OpenedKey(HKEY parent, const std::wstring& name)
{
    HKEY key = nullptr;
    const bool opened = RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
    return std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)>(opened ? key : nullptr, RegCloseKey);
}

std::vector<CLSID> ReportedControls()
{
    ComPtr<ICatInformation> manager;
    RequireOk(
        CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_ALL, IID_ICatInformation, manager.PutVoid()));
    CATID category = CATID_Control;
    ComPtr<IEnumCLSID> enumerator;
    RequireOk(manager->EnumClassesOfCategories(1, &category, 0, nullptr, enumerator.Put()));

    std::vector<CLSID> classes;
    for (CLSID id; enumerator->Next(1, &id, nullptr) == S_OK;)
        classes.push_back(id);
    return classes;
}

// A class that requires categories of its container is one that the manager is right to leave out.
bool IsControlByKey(HKEY classes, const std::wstring& id)
{
    return OpenedKey(classes, id + L"\\Control") && !OpenedKey(classes, id + L"\\Required Categories");
}

} // namespace

std::vector<CLSID> ControlClasses()
{
    std::vector<CLSID> controls = ReportedControls();
    const auto classes = OpenedKey(HKEY_CLASSES_ROOT, L"CLSID");
    wchar_t name[KeyNameSize];
    for (DWORD index = 0; classes && RegEnumKeyW(classes.get(), index, name, KeyNameSize) == ERROR_SUCCESS; ++index)
    {
        CLSID id;
        if (IsControlByKey(classes.get(), name) && SUCCEEDED(IIDFromString(name, &id)) &&
            std::ranges::find(controls, id) == controls.end())
            controls.push_back(id);
    }
    return controls;
}

} // namespace qv
