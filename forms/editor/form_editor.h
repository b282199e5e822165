#pragma once

#include "forms/editor/frame_drags.h"
#include "forms/editor/item_clipboard.h"
#include "forms/editor/layout.h"
#include "forms/editor/mouse_selection.h"
#include "forms/editor/tab_order.h"
#include "forms/editor/undo_history.h"
#include "forms/foundation/hresult.h"
#include "platform/control/control.h"

#include "qv_forms.h"

namespace qv::AxFormEditor
{

// The control in which forms are designed. This class is its COM face and the sequence that every
// command follows; the work is done by the pieces that it owns.
class CFormEditor : public Implements<Control, Dual<IFormEditor2, IFormEditor>>, private EditorServices
{
public:
    CFormEditor();

    STDMETHODIMP OnAmbientPropertyChange(DISPID property) override;

    STDMETHODIMP About() override;
    STDMETHODIMP RefreshState() override;
    STDMETHODIMP get_Script(IScript2** script) override;

    // The document.
    STDMETHODIMP New() override;
    STDMETHODIMP NewEx(LONG width, LONG height, OLE_COLOR backColor, OLE_COLOR foreColor) override;
    STDMETHODIMP LoadFromFile(BSTR fileName) override;
    STDMETHODIMP SaveToFile(BSTR fileName) override;

    // Editing.
    STDMETHODIMP SelectAll() override;
    STDMETHODIMP SelectNone() override;
    STDMETHODIMP Insert(BSTR progId, IDispatch** control) override;
    STDMETHODIMP InsertEx(BSTR progId, LONG left, LONG top, LONG width, LONG height, IDispatch** control) override;
    STDMETHODIMP Delete() override;
    STDMETHODIMP Cut() override;
    STDMETHODIMP Copy() override;
    STDMETHODIMP Paste() override;
    STDMETHODIMP Undo() override;
    STDMETHODIMP Redo() override;

    // Layout.
    STDMETHODIMP MoveLeft() override { return MoveSelection(Edge::Left); }
    STDMETHODIMP MoveRight() override { return MoveSelection(Edge::Right); }
    STDMETHODIMP MoveUp() override { return MoveSelection(Edge::Top); }
    STDMETHODIMP MoveDown() override { return MoveSelection(Edge::Bottom); }
    STDMETHODIMP AlignLeft() override { return AlignSelection(Edge::Left); }
    STDMETHODIMP AlignRight() override { return AlignSelection(Edge::Right); }
    STDMETHODIMP AlignTop() override { return AlignSelection(Edge::Top); }
    STDMETHODIMP AlignBottom() override { return AlignSelection(Edge::Bottom); }
    STDMETHODIMP FormAlignHCenter() override { return CenterSelectionInForm(Axes::Horizontal); }
    STDMETHODIMP FormAlignVCenter() override { return CenterSelectionInForm(Axes::Vertical); }
    STDMETHODIMP FormAlignBoth() override { return CenterSelectionInForm(Axes::Both); }
    STDMETHODIMP SizeWidthToLargest() override { return SizeSelectionToLargest(Axes::Horizontal); }
    STDMETHODIMP SizeHeightToLargest() override { return SizeSelectionToLargest(Axes::Vertical); }
    STDMETHODIMP SizeToLargest() override { return SizeSelectionToLargest(Axes::Both); }
    STDMETHODIMP SizeWidthToSmallest() override { return SizeSelectionToSmallest(Axes::Horizontal); }
    STDMETHODIMP SizeHeightToSmallest() override { return SizeSelectionToSmallest(Axes::Vertical); }
    STDMETHODIMP SizeToSmallest() override { return SizeSelectionToSmallest(Axes::Both); }
    STDMETHODIMP SpaceHorizontally() override { return LayoutCommand(3, SpacedHorizontally); }
    STDMETHODIMP SpaceVertically() override { return LayoutCommand(3, SpacedVertically); }

    // Tab order and stacking.
    STDMETHODIMP SetTabOrder() override;
    STDMETHODIMP SendToBack() override { return Restack(&ItemList::MoveToStart); }
    STDMETHODIMP BringToFront() override { return Restack(&ItemList::MoveToEnd); }

    // Single items.
    STDMETHODIMP GetItemDetails(IDispatch* control, IFormEditorItemDetails** details) override;
    STDMETHODIMP GetItemClassId(IDispatch* control, BSTR* classId) override;
    STDMETHODIMP GetItemName(IDispatch* control, BSTR* name) override;
    STDMETHODIMP SetItemName(IDispatch* control, BSTR name) override;
    STDMETHODIMP GetItemTag(IDispatch* control, BSTR* tag) override;
    STDMETHODIMP SetItemTag(IDispatch* control, BSTR tag) override;
    STDMETHODIMP GetItemPosition(IDispatch* control, LONG* left, LONG* top, LONG* width, LONG* height,
                                 LONG* tabNumber) override;
    STDMETHODIMP SetItemPosition(IDispatch* control, LONG left, LONG top, LONG width, LONG height,
                                 LONG tabNumber) override;
    STDMETHODIMP IsItemSelected(IDispatch* control, VARIANT_BOOL* selected) override;
    STDMETHODIMP SelectItem(IDispatch* control, VARIANT_BOOL keepSelection) override;
    STDMETHODIMP UnselectItem(IDispatch* control) override;
    STDMETHODIMP IsItemDeleted(IDispatch* control, VARIANT_BOOL* deleted) override;
    STDMETHODIMP get_Items(IFormEditorItemCollection** items) override;
    STDMETHODIMP get_SelectedItems(IFormEditorItemCollection** items) override;

    // Dialogs and scripting.
    STDMETHODIMP ShowInsertDialog(BSTR* progId) override;
    STDMETHODIMP Properties() override;
    STDMETHODIMP Expose(BSTR name, IDispatch* object) override;
    STDMETHODIMP ValidateScript(VARIANT_BOOL* valid) override;

    // Properties.
    STDMETHODIMP get_BorderVisible(VARIANT_BOOL* visible) override { return Get(visible, BorderVisible); }
    STDMETHODIMP put_BorderVisible(VARIANT_BOOL visible) override;
    STDMETHODIMP get_BackColor(OLE_COLOR* color) override { return Get(color, BackColor); }
    STDMETHODIMP put_BackColor(OLE_COLOR color) override;
    STDMETHODIMP get_FormWidth(LONG* width) override { return Get(width, FormSize().cx); }
    STDMETHODIMP put_FormWidth(LONG width) override;
    STDMETHODIMP get_FormHeight(LONG* height) override { return Get(height, FormSize().cy); }
    STDMETHODIMP put_FormHeight(LONG height) override;
    STDMETHODIMP get_FormBackColor(OLE_COLOR* color) override { return Get(color, ColorsOfForm().back); }
    STDMETHODIMP put_FormBackColor(OLE_COLOR color) override { return PutFormColors({color, ColorsOfForm().fore}); }
    STDMETHODIMP get_FormForeColor(OLE_COLOR* color) override { return Get(color, ColorsOfForm().fore); }
    STDMETHODIMP put_FormForeColor(OLE_COLOR color) override { return PutFormColors({ColorsOfForm().back, color}); }
    STDMETHODIMP get_GridWidth(LONG* width) override { return Get(width, GridSize().cx); }
    STDMETHODIMP put_GridWidth(LONG width) override;
    STDMETHODIMP get_GridHeight(LONG* height) override { return Get(height, GridSize().cy); }
    STDMETHODIMP put_GridHeight(LONG height) override;
    STDMETHODIMP get_GridVisible(VARIANT_BOOL* visible) override;
    STDMETHODIMP put_GridVisible(VARIANT_BOOL visible) override;
    STDMETHODIMP get_DragFrameBackColor(OLE_COLOR* color) override { return Get(color, FrameColors().back); }
    STDMETHODIMP put_DragFrameBackColor(OLE_COLOR color) override;
    STDMETHODIMP get_DragFrameForeColor(OLE_COLOR* color) override { return Get(color, FrameColors().fore); }
    STDMETHODIMP put_DragFrameForeColor(OLE_COLOR color) override;
    STDMETHODIMP get_TabNumberBackColor(OLE_COLOR* color) override { return Get(color, TabNumberColors().back); }
    STDMETHODIMP put_TabNumberBackColor(OLE_COLOR color) override;
    STDMETHODIMP get_TabNumberForeColor(OLE_COLOR* color) override { return Get(color, TabNumberColors().fore); }
    STDMETHODIMP put_TabNumberForeColor(OLE_COLOR color) override;

private:
    // The command sequence.

    // The body of a member that works without a window: refused while busy, and followed by
    // StateChanged if it has changed the state. The editor stays alive until the end.
    HRESULT Access(const Action& body) noexcept;
    // The same for a member that needs the window.
    HRESULT Command(const Action& body) noexcept;
    // Inside a command, after its checks: takes an undo snapshot, makes the change and sets Modified.
    void Edit(const Action& change);
    // The same for a change that moves items, whose frames then have to follow.
    void EditPositions(const Action& change);
    // The check of a command that needs that many selected items.
    void RequireSelected(size_t count) const;

    // A command about the item with that control. `hasPointers` says that the other pointers are not null.
    HRESULT ItemCommand(IDispatch* control, bool hasPointers, const std::function<void(const ItemPtr&)>& body) noexcept;

    // A command that gives the selected items the rectangles that `arrange` works out.
    HRESULT LayoutCommand(size_t selected, const Arrangement& arrange) noexcept;

    template <class Value>
    HRESULT Get(Value* target, Value value) noexcept
    {
        return Access([&] { RequireOk(CopyOut(target, value), E_POINTER); });
    }

    // A setting is part of the control's own persisted state, and cannot be undone.
    HRESULT PutSetting(DISPID property, const Action& apply) noexcept;

    ComPtr<IUnknown> Hold() noexcept override { return Self(); }
    CFormEditorState GetState() const noexcept override;
    void NotifyStateChange(const CFormEditorState& saved) override;
    void Fire_StateChanged();
    void SetBusy(bool busy) override;
    void BeginOperation() override;
    void EndOperation(const Action& change) override;
    // Drops a drag, a rubber band or tab-order mode without making its change.
    void CancelOperation();

    // The window.

    Reply OnMessage(const Message& message) override;
    HRESULT OnDraw(const Canvas& canvas, const RECT& bounds) override;
    void OnCreate();
    void OnDestroy();
    void OnScroll(int bar, WPARAM request);
    void OnTimer();
    void OnContextMenu();
    void FollowUserMode();

    // Steps that several members share.

    void OpenDocument(const StagedForm& form);
    void ReplaceForm(const StagedForm& form);
    void DeleteSelectedItems();
    HRESULT MoveSelection(Edge towards) noexcept;
    HRESULT AlignSelection(Edge edge) noexcept;
    HRESULT CenterSelectionInForm(Axes axes) noexcept;
    HRESULT SizeSelectionToLargest(Axes axes) noexcept;
    HRESULT SizeSelectionToSmallest(Axes axes) noexcept;
    HRESULT Restack(void (ItemList::*move)(const ItemVector&)) noexcept;
    HRESULT PutFormExtent(LONG SIZE::*extent, LONG RECT::*edge, LONG value) noexcept;
    HRESULT PutFormColors(FormColors colors) noexcept;
    HRESULT PutGridSize(DISPID property, SIZE grid) noexcept;
    void SetFormSize(SIZE size) override;
    void SetFormColors(FormColors colors);

    SIZE FormSize() const noexcept { return m_form.FormWindow.GetSize(); }
    SIZE GridSize() const noexcept { return m_form.FormWindow.GetGridSize(); }
    FormColors ColorsOfForm() const noexcept { return m_form.FormWindow.GetColors(); }
    FormColors FrameColors() const noexcept { return m_selection.GetFrameColors(); }
    FormColors TabNumberColors() const noexcept { return m_form.FormTabNumber.GetColors(); }

    EventSource m_eventSinks{*this, DIID__IFormEditorEvents};
    // Made with the first window, and kept from then on.
    ComPtr<IScript> Script;

    DesignedForm m_form;
    FrameDrags m_drags{*this, m_form, m_selection};
    Selection m_selection{m_form, m_drags};
    MouseSelection m_mouse{*this, m_form, m_selection};
    TabOrder m_tabOrder{*this, m_form, m_selection};
    UndoHistory m_history{m_form};
    ItemClipboard m_clipboard{m_form};

    // The window is complete, and is not being destroyed.
    bool m_open = false;
    bool Busy = false;
    bool Modified = false;

    VARIANT_BOOL BorderVisible = VARIANT_TRUE;
    OLE_COLOR BackColor = SystemColor(COLOR_WINDOW);
    // What New makes: the form as it was when the window was created.
    SIZE m_newSize = FormSize();
    FormColors m_newColors = ColorsOfForm();
};

} // namespace qv::AxFormEditor
