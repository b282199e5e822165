#include "forms/editor/general_page.h"

#include "forms/resources/resource.h"
#include "platform/com/values.h"

#include "qv_forms.h"

#include <commctrl.h>

namespace qv
{
namespace
{

constexpr UINT SimpleBeep = 0xFFFFFFFF;

constexpr int Spins[] = {IDC_FORM_WIDTH_SPIN, IDC_FORM_HEIGHT_SPIN, IDC_GRID_WIDTH_SPIN, IDC_GRID_HEIGHT_SPIN};
constexpr int Fields[] = {IDC_BORDER,       IDC_FORM_WIDTH, IDC_FORM_HEIGHT,
                          IDC_GRID_VISIBLE, IDC_GRID_WIDTH, IDC_GRID_HEIGHT};

// Zero when the editor does not say, as while it is busy.
template <class Value>
Value ValueOf(IFormEditor& editor, HRESULT (STDMETHODCALLTYPE IFormEditor::*get)(Value*))
{
    Value value = 0;
    (editor.*get)(&value);
    return value;
}

} // namespace

CPropPageFormEditor::CPropPageFormEditor() noexcept
    : FieldsPage(
          {IDD_FORM_EDITOR_PAGE, IDS_FORM_EDITOR_PAGE_TITLE, IDS_FORM_EDITOR_PAGE_HELP_FILE, IDS_FORM_EDITOR_PAGE_DOC})
{
    // The host may have had no use for up-down controls.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&classes);
}

bool CPropPageFormEditor::HasItsObject() const
{
    return SoleObject<IFormEditor>() != nullptr;
}

void CPropPageFormEditor::OnInitDialog()
{
    const auto editor = SoleObject<IFormEditor>();
    if (!editor)
    {
        for (const int id : Fields)
            EnableWindow(Item(id), FALSE);
        for (const int id : Spins)
            EnableWindow(Item(id), FALSE);
        return;
    }

    const auto showCheck = [&](int id, auto get) {
        CheckDlgButton(Window(), id, ValueOf(*editor, get) ? BST_CHECKED : BST_UNCHECKED);
    };
    const auto showNumber = [&](int id, auto get) { SetDlgItemInt(Window(), id, ValueOf(*editor, get), TRUE); };
    showCheck(IDC_BORDER, &IFormEditor::get_BorderVisible);
    showNumber(IDC_FORM_WIDTH, &IFormEditor::get_FormWidth);
    showNumber(IDC_FORM_HEIGHT, &IFormEditor::get_FormHeight);
    showCheck(IDC_GRID_VISIBLE, &IFormEditor::get_GridVisible);
    showNumber(IDC_GRID_WIDTH, &IFormEditor::get_GridWidth);
    showNumber(IDC_GRID_HEIGHT, &IFormEditor::get_GridHeight);
    for (const int id : Spins)
        Item(id).Send(UDM_SETRANGE, 0, MAKELPARAM(UD_MAXVAL, 0));
}

void CPropPageFormEditor::OnApply()
{
    const auto editor = SoleObject<IFormEditor>();
    Require(editor);

    // All is read first: a put tells the host, which may close the page. The first field without a
    // number ends the reading, and its 0 ends the puts, because the editor refuses that for all four.
    bool allNumbers = true;
    const auto numberIn = [&](int id) {
        const std::optional<LONG> number = allNumbers ? NumberIn(id) : std::nullopt;
        allNumbers = number.has_value();
        return number.value_or(0);
    };
    const VARIANT_BOOL borderVisible = CheckIn(IDC_BORDER);
    const SIZE form{numberIn(IDC_FORM_WIDTH), numberIn(IDC_FORM_HEIGHT)};
    const VARIANT_BOOL gridVisible = CheckIn(IDC_GRID_VISIBLE);
    const SIZE grid{numberIn(IDC_GRID_WIDTH), numberIn(IDC_GRID_HEIGHT)};

    RequireOk(editor->put_BorderVisible(borderVisible));
    RequireOk(editor->put_FormWidth(form.cx));
    RequireOk(editor->put_FormHeight(form.cy));
    RequireOk(editor->put_GridVisible(gridVisible));
    RequireOk(editor->put_GridWidth(grid.cx));
    RequireOk(editor->put_GridHeight(grid.cy));
}

VARIANT_BOOL CPropPageFormEditor::CheckIn(int id) const noexcept
{
    return ToVariantBool(IsDlgButtonChecked(Window(), id) == BST_CHECKED);
}

std::optional<LONG> CPropPageFormEditor::NumberIn(int id) const noexcept
{
    BOOL isNumber = FALSE;
    const auto number = static_cast<LONG>(GetDlgItemInt(Window(), id, &isNumber, TRUE));
    if (isNumber)
        return number;
    MessageBeep(SimpleBeep);
    SetFocus(Item(id));
    return std::nullopt;
}

} // namespace qv
