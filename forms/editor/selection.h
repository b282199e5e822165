#pragma once

#include "forms/editor/designed_form.h"

namespace qv::AxFormEditor
{

// Says what is selected by giving it a frame: the form, or some of its items. Only an item that is
// selected alone has grab handles.
class Selection
{
public:
    Selection(const DesignedForm& form, CDragFrameNotifySink& sink) noexcept : m_form(form), m_sink(sink) {}

    // The form's own frame goes when an item is selected.
    void AddToSelection(const ItemPtr& item);
    void RemoveFromSelection(const ItemPtr& item);
    void SelectAllItems();
    // Those that lie wholly inside a rectangle of the form.
    void SelectItemsInRect(const RECT& rect);

    // That item alone; without one, the form.
    void SelectOnly(const ItemPtr& item);
    void SelectForm() { SelectOnly(nullptr); }
    // Neither the form nor any item.
    void Clear();

    void ShowFormFrame();
    void HideFormFrame() noexcept { FormFrame.Destroy(); }
    bool IsFormFrameShown() const noexcept { return FormFrame.Window() != nullptr; }

    // Frames do not follow their targets: they are hidden while those move, and put back afterwards.
    void HideSelectionFrames();
    void ShowSelectionFrames();
    void InvalidateFrames();

    FormColors GetFrameColors() const noexcept { return FormFrame.GetColors(); }
    void SetFrameColors(FormColors colors);

private:
    void UnselectAllItems();
    void UpdateHandles();

    template <class Action>
    void ForEachFrame(Action action);

    const DesignedForm& m_form;
    CDragFrameNotifySink& m_sink;
    // Also keeps the colours for the items' frames.
    CDragFrame FormFrame;
};

} // namespace qv::AxFormEditor
