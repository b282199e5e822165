#pragma once

#include "forms/editor/editor_services.h"
#include "forms/editor/selection.h"

namespace qv::AxFormEditor
{

// What a tab number becomes when the item numbered `clicked` is given the number `next`. The numbers
// in between close up, so that all remain a permutation.
constexpr LONG NumberAfterClick(LONG number, LONG clicked, LONG next) noexcept
{
    if (number == clicked)
        return next;
    if (next <= number && number < clicked)
        return number + 1;
    if (clicked < number && number <= next)
        return number - 1;
    return number;
}

// Tab-order mode: every item shows its number, clicks on items renumber them, and a click beside them
// sorts the list by the new numbers. The editor is busy throughout.
class TabOrder
{
public:
    TabOrder(EditorServices& editor, DesignedForm& form, Selection& selection) noexcept
        : m_editor(editor), m_form(form), m_selection(selection)
    {}

    bool IsOn() const noexcept { return TabOrderMode; }

    void BeginTabOrder();
    // The point is in the client coordinates of the editor's window.
    void OnLButtonDown(POINT point);
    // Leaves the mode and the list as it was.
    void Cancel();

    // The boxes do not follow the form: they are hidden while it scrolls, and put back afterwards.
    void HideTabNumbers() const;
    void ShowTabNumbers() const;

private:
    void AssignTabNumber(const CItemInfo& clicked);
    void EndTabOrder();
    void SortItemsByTabNumber() const;

    EditorServices& m_editor;
    DesignedForm& m_form;
    Selection& m_selection;
    bool TabOrderMode = false;
    LONG NextTabNumber = 1;
};

} // namespace qv::AxFormEditor
