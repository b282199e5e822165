#include "forms/editor/designed_form.h"

#include "forms/editor/drag_geometry.h"
#include "forms/editor/naming.h"
#include "platform/control/property_frame.h"

#include <algorithm>

namespace qv::AxFormEditor
{

void DesignedForm::Open(HWND editorWindow)
{
    // The margin leaves room for the form's frame.
    Require(FormWindow.Create(editorWindow, {CDragFrame::GetFrameWidth(), CDragFrame::GetFrameWidth()}));
    Require(FormTabNumber.Create(Window(), Window(), 0));
    Items.Open(Window());
}

POINT DesignedForm::EditorToForm(POINT point) const noexcept
{
    MapWindowPoints(EditorWindow(), Window(), &point, 1);
    return point;
}

std::optional<RECT> DesignedForm::CheckedItemRect(LONG left, LONG top, LONG width, LONG height) const
{
    const std::optional<RECT> rect = CheckedRect(left, top, width, height);
    const bool valid = width >= MinItemSize && height >= MinItemSize && rect && LiesInside(*rect, ClientRect());
    return valid ? rect : std::nullopt;
}

bool DesignedForm::IsNameAvailable(const std::wstring& name, HWND renamed) const
{
    const bool formIsRenamed = renamed && renamed == Window();
    return (formIsRenamed || !IsSameName(name, FormName)) && !IsUsedBesideForm(name, Items.All(), renamed);
}

bool DesignedForm::AcceptsName(const std::wstring& name, HWND renamed) const
{
    return IsValidName(name) && IsNameAvailable(name, renamed);
}

ItemPtr DesignedForm::CreateItem(const RECT& rect, REFCLSID classId)
{
    ItemPtr item =
        StageItem({.name = L"", .tag = L"", .rect = rect, .classId = classId}, nullptr, FormWindow.GetColors());
    AddStagedItems({item});
    return item;
}

ItemPtr DesignedForm::CreateItemFromProgId(const wchar_t* progId, const RECT& rect)
{
    CLSID classId{};
    RequireOk(CLSIDFromProgID(progId, &classId));
    return CreateItem(rect, classId);
}

ItemPtr DesignedForm::StageItem(const CFormItemRecord& record, IStream* data, FormColors colors) const
{
    auto item = std::make_shared<CItemInfo>();
    item->Name = record.name;
    item->Tag = record.tag;
    Require(item->HostWindow.Create(
        {.parent = Window(), .style = WS_CHILD | WS_DISABLED | WS_CLIPSIBLINGS | WS_CLIPCHILDREN}));
    item->HostWindow.CreateControl(record.classId, data, colors, ItemMode::Design);
    Items.PlaceOnTop(*item, record.rect);
    item->TabNumberWindow.SetColors(FormTabNumber.GetColors());
    return item;
}

void DesignedForm::NameStagedItems(const ItemVector& staged, const std::wstring& formName, ItemVector beside) const
{
    // Each name has to differ from those given before it too.
    beside.insert(beside.end(), staged.begin(), staged.end());
    for (const ItemPtr& item : staged)
    {
        if (item->Name.empty())
            item->Name = DefaultNameOf(*item, formName, beside);
    }
}

void DesignedForm::AddStagedItems(const ItemVector& staged)
{
    NameStagedItems(staged, FormName, Items.All());
    Items.Append(staged);
}

void DesignedForm::Replace(const StagedForm& staged)
{
    Require(Window());
    FormName = staged.name;
    FormWindow.SetSize(staged.size);
    // The new controls had these colours before they loaded. Told again, they would drop their own.
    FormWindow.SetColors(staged.colors);
    Items.ReplaceAll(staged.items);
}

void DesignedForm::SetFormColors(FormColors colors)
{
    FormWindow.SetColors(colors);
    for (const ItemPtr& item : Items.All())
    {
        if (!item->IsDeleted())
            item->HostWindow.SetAmbientColors(colors);
    }
}

void DesignedForm::SetTabNumberColors(FormColors colors)
{
    FormTabNumber.SetColors(colors);
    for (const ItemPtr& item : Items.All())
        item->TabNumberWindow.SetColors(colors);
}

std::wstring DesignedForm::DefaultNameOf(const CItemInfo& item, const std::wstring& formName,
                                         const ItemVector& items) const
{
    const auto control = RequireInterface<IOleObject>(item.HostWindow.Control<IUnknown>());
    return MakeDefaultName(ShortUserType(*control), [&](const std::wstring& name) {
        return !IsSameName(name, formName) && !IsUsedBesideForm(name, items, nullptr);
    });
}

bool DesignedForm::IsUsedBesideForm(const std::wstring& name, const ItemVector& items, HWND renamed) const
{
    const auto usedByItem = [&](const ItemPtr& item) {
        return item->HostWindow.Window() != renamed && IsSameName(name, item->Name);
    };
    const auto usedByObject = [&](const auto& exposed) { return IsSameName(name, exposed.first); };
    return std::ranges::any_of(items, usedByItem) || std::ranges::any_of(ExposedObjects, usedByObject);
}

} // namespace qv::AxFormEditor
