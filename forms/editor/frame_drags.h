#pragma once

#include "forms/editor/drag_outlines.h"
#include "forms/editor/editor_services.h"
#include "forms/editor/selection.h"

namespace qv::AxFormEditor
{

// What dragging a selection frame does: it moves the selected items, resizes one, or resizes the form.
// Only outlines follow the mouse; the change is made when the button is released.
class FrameDrags final : public CDragFrameNotifySink
{
public:
    FrameDrags(EditorServices& editor, const DesignedForm& form, Selection& selection) noexcept
        : m_editor(editor), m_form(form), m_selection(selection)
    {}

    // Forgets a drag that is under way. What its frame still reports is ignored.
    void Cancel() noexcept;

private:
    void OnBeginMove() override { Begin(); }
    void OnMove(POINT offset) override;
    void OnEndMove() override { End(); }
    void OnBeginResize() override { Begin(); }
    void OnResize(GrabHandle handle, POINT offset) override;
    void OnEndResize() override { End(); }
    void OnRightButtonUp() override { m_form.EditorWindow().Post(ShowContextMenuMessage); }
    ComPtr<IUnknown> SinkOwner() noexcept override { return m_editor.Hold(); }

    void Begin();
    void End();
    SIZE SnapGrid() const noexcept;

    EditorServices& m_editor;
    const DesignedForm& m_form;
    Selection& m_selection;
    // Each has an outline in the form's window. Without any, the form has one in the editor's.
    ItemVector m_dragged;
    DragOutlines m_outlines;
};

} // namespace qv::AxFormEditor
