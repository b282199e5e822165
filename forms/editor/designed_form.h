#pragma once

#include "forms/editor/editable_form.h"
#include "forms/editor/item_list.h"
#include "forms/foundation/form_stream.h"

#include <map>

namespace qv::AxFormEditor
{

inline constexpr wchar_t DefaultFormName[] = L"Form";

// A whole form that is built but not shown. Until it replaces the present one, nothing has changed.
struct StagedForm
{
    std::wstring name;
    SIZE size;
    FormColors colors;
    ItemVector items = {};
};

// The form being designed: its window, its items, and the names that they share with the host's objects.
// Whatever fails here throws a plain std::exception.
class DesignedForm
{
public:
    // Creates the form's windows inside the editor's. They go with it.
    void Open(HWND editorWindow);

    WindowRef Window() const noexcept { return FormWindow.Window(); }
    WindowRef EditorWindow() const noexcept { return GetParent(Window()); }
    RECT ClientRect() const { return Window().ClientRect(); }

    POINT EditorToForm(POINT point) const noexcept;

    // The rectangle of an item with that corner and size. Nothing unless it is large enough and fits.
    std::optional<RECT> CheckedItemRect(LONG left, LONG top, LONG width, LONG height) const;

    // Whether nothing is called so, apart from the form or item whose window is `renamed`.
    bool IsNameAvailable(const std::wstring& name, HWND renamed = nullptr) const;
    // The same for a name from outside, which must also be valid.
    bool AcceptsName(const std::wstring& name, HWND renamed = nullptr) const;

    // Adds an item with a default name and a new control, last in the list and not selected.
    ItemPtr CreateItem(const RECT& rect, REFCLSID classId);
    ItemPtr CreateItemFromProgId(const wchar_t* progId, const RECT& rect);

    // Items come in groups from streams, and none is added unless all could be built. Until then a
    // staged item is hidden and keeps the name of its record, and dropping it takes it away again.
    ItemPtr StageItem(const CFormItemRecord& record, IStream* data, FormColors colors) const;
    // Once all are there: gives default names to those that came without, unlike any of them, of
    // `beside` or the form.
    void NameStagedItems(const ItemVector& staged, const std::wstring& formName, ItemVector beside = {}) const;
    // Names them beside the present items, and adds them last in the list.
    void AddStagedItems(const ItemVector& staged);
    void Replace(const StagedForm& staged);

    // Both reach every item too.
    void SetFormColors(FormColors colors);
    void SetTabNumberColors(FormColors colors);

    std::wstring FormName = DefaultFormName;
    CEditableForm FormWindow;
    // Shows only in a container's design mode, as a sample of the colours that it keeps for the items' boxes.
    CTabNumber FormTabNumber;
    ItemList Items;
    // They belong to the host and not to the form, so they stay when it is replaced.
    std::map<std::wstring, ComPtr<IDispatch>> ExposedObjects;

private:
    std::wstring DefaultNameOf(const CItemInfo& item, const std::wstring& formName, const ItemVector& items) const;
    bool IsUsedBesideForm(const std::wstring& name, const ItemVector& items, HWND renamed) const;
};

} // namespace qv::AxFormEditor
