#pragma once

#include "forms/editor/drag_outlines.h"
#include "forms/editor/editor_services.h"
#include "forms/editor/selection.h"

namespace qv::AxFormEditor
{

// Selecting by click and by rubber band. Points are in the client coordinates of the editor's window,
// which gets the mouse wherever there is no selection frame.
class MouseSelection
{
public:
    MouseSelection(EditorServices& editor, const DesignedForm& form, Selection& selection) noexcept
        : m_editor(editor), m_form(form), m_selection(selection)
    {}

    // `keys` are the message's MK_ flags.
    void OnLButtonDown(WPARAM keys, POINT point);
    void OnMouseMove(POINT point);
    // Losing the capture counts as this too.
    void OnLButtonUp();
    void OnRButtonDown(POINT point);

    // Forgets a rubber band that is being drawn.
    void Cancel() noexcept;

private:
    void ReleaseMouse() const noexcept;
    void BeginBand(POINT anchor);
    void SelectInBand(const RECT& band);

    EditorServices& m_editor;
    const DesignedForm& m_form;
    Selection& m_selection;
    POINT BandAnchor{};
    DragOutlines m_band;
};

} // namespace qv::AxFormEditor
