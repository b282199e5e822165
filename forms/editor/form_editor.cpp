/*
 * Carries out the host's COM calls and the window's messages on the form being designed. A command
 * passes its body to Command, or to Access if it also works without a window; these refuse it
 * while the editor is busy, turn exceptions into result codes and report a changed state. Changes
 * to the form go through Edit, which remembers the form for undo first. An operation with the
 * mouse instead lasts from BeginOperation to EndOperation, over several messages. The flag m_open,
 * set late in OnCreate and cleared first in OnDestroy, tells whether there is a form to work on.
 */
#include "forms/editor/form_editor.h"

#include "forms/editor/context_menu.h"
#include "forms/editor/drag_geometry.h"
#include "forms/editor/form_document.h"
#include "forms/editor/insert_item_dialog.h"
#include "forms/editor/item_name_messages.h"
#include "forms/editor/item_objects.h"
#include "forms/editor/property_frames.h"
#include "forms/editor/script_check.h"
#include "forms/foundation/shared_handlers.h"
#include "forms/resources/resource.h"
#include "forms/script/script.h"
#include "platform/window/scrolling.h"

namespace qv::AxFormEditor
{
namespace
{

// The values count up from 1000, so a new one belongs at the end. Put before GridWidthId, it would
// move that from 1004 to 1005, and all that follow with it.
enum : DISPID
{
    FormWidthId = 1000,
    FormHeightId,
    FormBackColorId,
    FormForeColorId,
    GridWidthId,
    GridHeightId,
    GridVisibleId,
    DragFrameBackColorId,
    DragFrameForeColorId,
    TabNumberBackColorId,
    TabNumberForeColorId
};

constexpr PersistedProperty PropertyMap[] = {
    {L"BorderVisible", DISPID_BORDERVISIBLE, &CLSID_PropPageFormEditor},
    {L"BackColor", DISPID_BACKCOLOR, &StockColorPage},
    {L"FormWidth", FormWidthId, &CLSID_PropPageFormEditor},
    {L"FormHeight", FormHeightId, &CLSID_PropPageFormEditor},
    {L"FormBackColor", FormBackColorId, &StockColorPage},
    {L"FormForeColor", FormForeColorId, &StockColorPage},
    {L"GridWidth", GridWidthId, &CLSID_PropPageFormEditor},
    {L"GridHeight", GridHeightId, &CLSID_PropPageFormEditor},
    {L"GridVisible", GridVisibleId, &CLSID_PropPageFormEditor},
    {L"DragFrameBackColor", DragFrameBackColorId, &StockColorPage},
    {L"DragFrameForeColor", DragFrameForeColorId, &StockColorPage},
    {L"TabNumberBackColor", TabNumberBackColorId, &StockColorPage},
    {L"TabNumberForeColor", TabNumberForeColorId, &StockColorPage},
};

constexpr UINT_PTR ClipboardTimer = 1;
constexpr UINT ClipboardPollMilliseconds = 250;

// What WM_CONTEXTMENU carries when no click has caused it.
constexpr LPARAM NoPosition = -1;

// The gap between the editor's edge and the form, just wide enough for a frame. The scroll range
// counts it twice, once for each side of the form.
constexpr LONG FormMargin = CDragFrame::GetFrameWidth();
constexpr LONG DefaultItemSize = 50;

// Both limits are allowed: 50 and 2500 pass, while 49 and 2501 fail with E_INVALIDARG.
void RequireFormExtent(LONG extent)
{
    Require(extent >= MinFormSize && extent <= MaxFormSize, E_INVALIDARG);
}

// A name or a tag is stored as far as its first null character, so one that holds any is refused.
std::wstring StorableText(BSTR text)
{
    Require(TextOf(text).find(L'\0') == std::wstring_view::npos, E_INVALIDARG);
    return CStringOf(text);
}

// The caller's pointer is set to null first, so that it holds nothing stale if a later step fails.
// One control without IDispatch makes the whole call fail; it is not left out of the collection.
void HandOutCollection(const ItemVector& items, IFormEditorItemCollection** collection)
{
    RequireOk(CopyOut(collection, nullptr), E_POINTER);
    std::vector<ComPtr<IDispatch>> controls;
    for (const ItemPtr& item : items)
        Require(controls.emplace_back(item->HostWindow.Control<IDispatch>()), E_FAIL);
    FailingWith(E_FAIL, [&] { MakeObject<CFormEditorItemCollection>(std::move(controls)).CopyTo(collection); });
}

} // namespace

CFormEditor::CFormEditor()
    : Implements(ControlClass{CLSID_FormEditor, DIID__IFormEditorEvents, PropertyMap,
                              ChildWindowStyle | WS_HSCROLL | WS_VSCROLL, WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE})
{}

// The command sequence

HRESULT CFormEditor::Access(const Action& body) noexcept
{
    // The body can call out to the host, which may give up its last reference to the editor. This
    // one keeps the object alive until the state has been compared.
    const ComPtr<IUnknown> self = Self();
    return ComBoundary([&] {
        // Access tests the flag but does not set it, so a command may be called from within
        // another, as the context menu's are. Only operations that outlast a call make the editor
        // busy.
        Require(!Busy, E_FAIL);
        // Has to be taken before the body runs, as it is what the new state is compared with. If
        // the body throws, the comparison is skipped.
        const CFormEditorState saved = GetState();
        body();
        NotifyStateChange(saved);
    });
}

// For whatever needs a form in a window. The flag is false until OnCreate is nearly done and again
// from the start of OnDestroy, so calls that the host makes from within those steps are refused
// too.
HRESULT CFormEditor::Command(const Action& body) noexcept
{
    return m_open ? Access(body) : E_FAIL;
}

// The snapshot has to come before the change, or undo would bring back the changed form. Callers
// check their arguments before they get here, so that a refused call leaves no undo step behind.
void CFormEditor::Edit(const Action& change)
{
    m_history.PushUndo();
    change();
    // The change may have led the host to close the window, and then there is no form left to save.
    Modified = m_open;
}

// The selection frames are windows of their own and do not follow the items. They are hidden while
// items move and shown again around the new positions.
void CFormEditor::EditPositions(const Action& change)
{
    Edit([&] {
        m_selection.HideSelectionFrames();
        change();
        m_selection.ShowSelectionFrames();
    });
}

// A null control or a missing out pointer gives E_POINTER, a control that is not on the form
// E_INVALIDARG. Callers without out pointers pass true for `hasPointers`; the others pass the
// pointers themselves, tested for null.
HRESULT CFormEditor::ItemCommand(IDispatch* control, bool hasPointers,
                                 const std::function<void(const ItemPtr&)>& body) noexcept
{
    return Command([&] {
        Require(control && hasPointers, E_POINTER);
        const ItemPtr item = m_form.Items.ItemFromDispatch(control);
        Require(item, E_INVALIDARG);
        body(item);
    });
}

// `selected` is the least number of selected items. The arrangement gets their rectangles and must
// return one for each, in the same order, because the results are matched to the items by index.
HRESULT CFormEditor::LayoutCommand(size_t selected, const Arrangement& arrange) noexcept
{
    return Command([&] {
        RequireSelected(selected);
        EditPositions([&] {
            const ItemVector items = m_form.Items.GetSelectedItems();
            const Rects rects = arrange(GetItemRects(items), m_form.ClientRect());
            for (size_t index = 0; index < items.size(); ++index)
                items[index]->HostWindow.Window().Place(rects[index]);
        });
    });
}

void CFormEditor::RequireSelected(size_t count) const
{
    Require(m_form.Items.GetSelectedCount() >= count, E_FAIL);
}

// If applying throws, as it does for a grid step of 0, no change of the property is reported.
HRESULT CFormEditor::PutSetting(DISPID property, const Action& apply) noexcept
{
    return Access([&] {
        apply();
        PropertyChanged(property);
    });
}

CFormEditorState CFormEditor::GetState() const noexcept
{
    // The values are matched to the members of CFormEditorState by position, so both have to be
    // changed together.
    return {Busy,
            Modified,
            m_clipboard.CanPaste(),
            m_history.CanUndo(),
            m_history.CanRedo(),
            static_cast<LONG>(m_form.Items.Count()),
            static_cast<LONG>(m_form.Items.GetSelectedCount())};
}

void CFormEditor::NotifyStateChange(const CFormEditorState& saved)
{
    // Several changes within one command lead to one event here: a paste that adds three items is
    // reported once, with the final count.
    if (GetState() != saved)
        Fire_StateChanged();
}

void CFormEditor::Fire_StateChanged()
{
    if (EventsFrozen())
        return;
    // Read afresh, not taken from the caller, so the sinks hear of the state as it is at the
    // moment of firing. The values go out in the order of the event's parameters.
    const CFormEditorState state = GetState();
    m_eventSinks.Fire(StateChangedEvent, {state.busy, state.modified, state.canPaste, state.canUndo, state.canRedo,
                                          state.itemCount, state.selectedItemCount});
}

void CFormEditor::SetBusy(bool busy)
{
    // Without a window nothing would ever end the operation.
    busy = busy && m_open;
    // The lock is touched only when the flag really changes, so that setting it twice does not
    // lock twice and each lock has one release.
    if (std::exchange(Busy, busy) != busy)
        LockInPlaceActive(busy);
}

void CFormEditor::BeginOperation()
{
    const CFormEditorState saved = GetState();
    SetBusy(true);
    NotifyStateChange(saved);
}

// Neither a failed change nor a failed frame may leave the editor busy, since it would then refuse
// all calls; hence the two separate guards. The flag is cleared before the comparison, so that the
// event reports the editor as idle.
void CFormEditor::EndOperation(const Action& change)
{
    const CFormEditorState saved = GetState();
    NoThrow([&] { Edit(change); });
    NoThrow([&] { m_selection.ShowSelectionFrames(); });
    SetBusy(false);
    NotifyStateChange(saved);
}

// Ends whatever is going on without applying it through Edit. It fires no event itself: OnDestroy
// does so at its end, and after ReplaceForm the surrounding Access compares the states.
void CFormEditor::CancelOperation()
{
    m_drags.Cancel();
    m_mouse.Cancel();
    m_tabOrder.Cancel();
    SetBusy(false);
}

HRESULT CFormEditor::RefreshState()
{
    // Fires even if nothing has changed, unlike the comparison that Access makes afterwards.
    return Command([&] { Fire_StateChanged(); });
}

// The window

Reply CFormEditor::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBackground();
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScroll(message.id == WM_HSCROLL ? SB_HORZ : SB_VERT, message.wParam);
        return 0;
    case WM_LBUTTONDOWN:
        // While the tab order is being set, clicks go there and cannot start a drag.
        if (m_tabOrder.IsOn())
            m_tabOrder.OnLButtonDown(PointOf(message.lParam));
        else
            m_mouse.OnLButtonDown(message.wParam, PointOf(message.lParam));
        return 0;
    case WM_MOUSEMOVE:
        m_mouse.OnMouseMove(PointOf(message.lParam));
        return 0;
    // Losing the capture ends a drag just as letting go of the button does. Otherwise the editor
    // would wait for a button message that may go to another window.
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        m_mouse.OnLButtonUp();
        return 0;
    case WM_RBUTTONDOWN:
        m_mouse.OnRButtonDown(PointOf(message.lParam));
        return 0;
    case WM_RBUTTONUP:
        Window().Post(ShowContextMenuMessage);
        return 0;
    case ShowContextMenuMessage:
        Window().Send(WM_CONTEXTMENU, 0, NoPosition);
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu();
        return 0;
    case GetItemNameMessage:
        return GetSelectedItemName(m_form, reinterpret_cast<CExtendedPropPageData*>(message.lParam));
    case SetItemNameMessage:
        return SetSelectedItemName(m_form, reinterpret_cast<CExtendedPropPageData*>(message.lParam));
    case WM_TIMER:
        OnTimer();
        return 0;
    default:
        return Control::OnMessage(message);
    }
}

// The order matters: the form has to be open in the window before its frame is shown, and m_open
// comes after all steps that may throw. A script object that is already there is kept, so it
// outlives the window.
void CFormEditor::OnCreate()
{
    Window().SetExStyle(WS_EX_CLIENTEDGE, BorderVisible);
    for (const int bar : {SB_HORZ, SB_VERT})
        Require(SetScrollRange(Window(), bar, 0, MaxFormSize + 2 * FormMargin, FALSE));
    Require(SetTimer(Window(), ClipboardTimer, ClipboardPollMilliseconds, nullptr) != 0);
    if (!Script)
        Script = MakeObject<CScript>();
    // Size and colours set before the window existed are remembered here as the defaults for New,
    // which later changes to the form do not affect.
    m_newSize = FormSize();
    m_newColors = ColorsOfForm();

    m_form.Open(Window());
    m_clipboard.RegisterFormat();
    m_history.Open();
    m_selection.ShowFormFrame();
    FollowUserMode();
    m_open = true;
    Fire_StateChanged();
}

void CFormEditor::OnDestroy()
{
    // First of all, so that the host cannot start a command while the form is being taken down,
    // and SetBusy cannot make the editor busy again. Operations are then cancelled before the
    // items they work on are deleted.
    m_open = false;
    KillTimer(Window(), ClipboardTimer);
    CancelOperation();
    m_form.Items.DeleteAllItems();
    m_history.ClearUndoRedo();
    Modified = false;
    Fire_StateChanged();
}

HRESULT CFormEditor::OnDraw(const Canvas& canvas, const RECT& bounds)
{
    if (!Window())
    {
        DrawPlaceholder(canvas, bounds, "FormEditor");
        return S_OK;
    }
    canvas.Fill(bounds, BackColor);
    // The frames are transparent windows, so they have just been painted over.
    m_selection.InvalidateFrames();
    return S_OK;
}

// The frames are not inside the form and do not move with it. They stay hidden until scrolling ends.
void CFormEditor::OnScroll(int bar, WPARAM request)
{
    if (LOWORD(request) == SB_ENDSCROLL)
    {
        m_selection.ShowSelectionFrames();
        m_tabOrder.ShowTabNumbers();
        return;
    }
    m_selection.HideSelectionFrames();
    m_tabOrder.HideTabNumbers();
    ScrollContent(Window(), bar, request, m_form.Window(), FormMargin);
}

// Whether the clipboard can be pasted is polled four times a second. The comparison keeps this
// quiet: an event goes out only when the answer, or another part of the state, has changed.
void CFormEditor::OnTimer()
{
    const CFormEditorState saved = GetState();
    m_clipboard.Poll();
    NotifyStateChange(saved);
}

// The result is dropped, as there is no caller to tell: while the editor is busy, simply no menu
// opens.
void CFormEditor::OnContextMenu()
{
    Command([&] {
        const ContextMenu menu(m_form, m_selection.IsFormFrameShown(), m_clipboard.CanPaste(), *Script);
        menu.Run(Window(), *this, m_eventSinks);
    });
}

HRESULT CFormEditor::OnAmbientPropertyChange(DISPID property)
{
    // DISPID_UNKNOWN stands for a change of several properties at once, so the user mode may be
    // among them. Without a window there is nothing to enable; OnCreate catches up on it.
    if ((property == DISPID_AMBIENT_USERMODE || property == DISPID_UNKNOWN) && Window())
        FollowUserMode();
    return S_OK;
}

// While its container is being designed the editor is only there to be looked at.
void CFormEditor::FollowUserMode()
{
    const bool userMode = IsUserMode();
    m_form.FormTabNumber.Window().Show(!userMode);
    EnableWindow(Window(), userMode);
}

HRESULT CFormEditor::About()
{
    return ShowAboutBox(IDD_ABOUT_FORM_EDITOR);
}

// The document

HRESULT CFormEditor::get_Script(IScript2** script)
{
    return Access([&] {
        RequireOk(Query<IScript2>(Script).CopyTo(script), E_POINTER);
        // OnCreate makes the script object if there is none. Until one exists, the copied pointer
        // is null and the call fails.
        Require(*script, E_FAIL);
    });
}

// Uses the values remembered when the window was created, not those of the form now open.
HRESULT CFormEditor::New()
{
    return NewEx(m_newSize.cx, m_newSize.cy, m_newColors.back, m_newColors.fore);
}

HRESULT CFormEditor::NewEx(LONG width, LONG height, OLE_COLOR backColor, OLE_COLOR foreColor)
{
    return Command([&] {
        RequireFormExtent(width);
        RequireFormExtent(height);
        // First, because it alone can fail.
        RequireOk(Script->Reset());
        OpenDocument({DefaultFormName, {width, height}, {backColor, foreColor}});
    });
}

HRESULT CFormEditor::LoadFromFile(BSTR fileName)
{
    // The file is read completely before OpenDocument runs, so if loading fails, the present form
    // and its undo history remain.
    return Command([&] { OpenDocument(LoadFormFile(m_form, *Script, CStringOf(fileName))); });
}

HRESULT CFormEditor::SaveToFile(BSTR fileName)
{
    return Command([&] {
        SaveFormFile(m_form, *Script, CStringOf(fileName));
        // Reached only when the file has been written, since a failure throws. A form that could
        // not be saved stays modified.
        Modified = false;
    });
}

// The history goes, so that undo cannot lead back into the previous document. The scroll bars and
// the form's place are reset together, because the one describes the other. Modified is cleared
// before ReplaceForm, which tells the host of changed properties: an edit that the host makes in
// response keeps its mark.
void CFormEditor::OpenDocument(const StagedForm& form)
{
    m_history.ClearUndoRedo();
    for (const int bar : {SB_HORZ, SB_VERT})
        SetScrollPos(Window(), bar, 0, TRUE);
    m_form.Window().MoveTo({FormMargin, FormMargin});
    Modified = false;
    ReplaceForm(form);
}

void CFormEditor::ReplaceForm(const StagedForm& form)
{
    // While the controls and the script were loading, the host may have started an operation on the old items.
    CancelOperation();
    // The selection lets go of the old items before they are replaced; afterwards the new form
    // itself is selected.
    m_selection.Clear();
    m_form.Replace(form);
    m_selection.SelectForm();
    // Once for the size and once for the colours.
    PropertyChanged(DISPID_UNKNOWN);
    PropertyChanged(DISPID_UNKNOWN);
}

// Editing

HRESULT CFormEditor::SelectAll()
{
    return Command([&] { m_selection.SelectAllItems(); });
}

HRESULT CFormEditor::SelectNone()
{
    // With no item selected this does nothing and still succeeds.
    return Command([&] {
        if (m_form.Items.GetSelectedCount() != 0)
            m_selection.SelectForm();
    });
}

HRESULT CFormEditor::Insert(BSTR progId, IDispatch** control)
{
    return InsertEx(progId, 0, 0, DefaultItemSize, DefaultItemSize, control);
}

HRESULT CFormEditor::InsertEx(BSTR progId, LONG left, LONG top, LONG width, LONG height, IDispatch** control)
{
    return Command([&] {
        // Size, out pointer and position are all checked before Edit, so a refused call adds
        // nothing to the undo history. The smallest size is the one that dragging keeps to, 10 by
        // 10.
        Require(width >= MinItemSize && height >= MinItemSize, E_INVALIDARG);
        RequireOk(CopyOut(control, nullptr), E_POINTER);
        const std::optional<RECT> rect = m_form.CheckedItemRect(left, top, width, height);
        Require(rect, E_INVALIDARG);
        Edit([&] {
            const ItemPtr item = m_form.CreateItemFromProgId(CStringOf(progId), *rect);
            const auto dispatch = item->HostWindow.Control<IDispatch>();
            Require(dispatch, E_FAIL);
            m_selection.SelectOnly(item);
            dispatch.CopyTo(control);
        });
    });
}

HRESULT CFormEditor::Delete()
{
    return Command([&] {
        RequireSelected(1);
        Edit([&] { DeleteSelectedItems(); });
    });
}

HRESULT CFormEditor::Cut()
{
    return Command([&] {
        RequireSelected(1);
        Edit([&] {
            // Copying comes first because it needs the selected items. If it throws, nothing is
            // deleted.
            m_clipboard.CopyToClipboard();
            DeleteSelectedItems();
        });
    });
}

HRESULT CFormEditor::Copy()
{
    return Command([&] {
        RequireSelected(1);
        m_clipboard.CopyToClipboard();
    });
}

HRESULT CFormEditor::Paste()
{
    return Command([&] {
        Require(m_clipboard.CanPaste(), E_FAIL);
        Edit([&] {
            m_selection.Clear();
            for (const ItemPtr& item : m_clipboard.PasteFromClipboard())
                m_selection.AddToSelection(item);
        });
    });
}

HRESULT CFormEditor::Undo()
{
    return Command([&] {
        Require(m_history.CanUndo(), E_FAIL);
        // Does not go through Edit, which would push a new undo step for the undoing itself. The
        // history hands over the form as it was, and ReplaceForm puts it in place of the present
        // one.
        ReplaceForm(m_history.UndoChange());
        Modified = m_open;
    });
}

HRESULT CFormEditor::Redo()
{
    return Command([&] {
        Require(m_history.CanRedo(), E_FAIL);
        ReplaceForm(m_history.RedoChange());
        Modified = m_open;
    });
}

// The selection moves on to the last item in the list, since the items it consisted of are gone.
void CFormEditor::DeleteSelectedItems()
{
    m_form.Items.DeleteSelectedItems();
    m_selection.SelectOnly(m_form.Items.Last());
}

// Layout, tab order and stacking

HRESULT CFormEditor::MoveSelection(Edge towards) noexcept
{
    return LayoutCommand(1, [=](auto items, const RECT& form) { return Nudged(items, towards, form); });
}

// Aligning takes at least two items, as do the two sizing commands below: with one there is
// nothing to compare it with. Moving and centring refer to the form, so one is enough.
HRESULT CFormEditor::AlignSelection(Edge edge) noexcept
{
    return LayoutCommand(2, [=](auto items, const RECT&) { return Aligned(items, edge); });
}

HRESULT CFormEditor::CenterSelectionInForm(Axes axes) noexcept
{
    return LayoutCommand(1, [=](auto items, const RECT& form) { return CenteredInForm(items, axes, form); });
}

HRESULT CFormEditor::SizeSelectionToLargest(Axes axes) noexcept
{
    return LayoutCommand(2, [=](auto items, const RECT& form) { return SizedToLargest(items, axes, form); });
}

HRESULT CFormEditor::SizeSelectionToSmallest(Axes axes) noexcept
{
    return LayoutCommand(2, [=](auto items, const RECT& form) { return SizedToSmallest(items, axes, form); });
}

HRESULT CFormEditor::SetTabOrder()
{
    return Command([&] {
        Require(m_form.Items.Count() != 0, E_FAIL);
        m_tabOrder.BeginTabOrder();
    });
}

HRESULT CFormEditor::Restack(void (ItemList::*move)(const ItemVector&)) noexcept
{
    return Command([&] {
        RequireSelected(1);
        EditPositions([&] { (m_form.Items.*move)(m_form.Items.GetSelectedItems()); });
    });
}

// Single items

HRESULT CFormEditor::GetItemDetails(IDispatch* control, IFormEditorItemDetails** details)
{
    // The item itself is not used: the lookup only makes sure that the control is on the form. The
    // details object gets the editor and the control instead.
    return ItemCommand(control, details, [&](const ItemPtr&) {
        FailingWith(E_FAIL, [&] { MakeObject<CFormEditorItemDetails>(this, control).CopyTo(details); });
    });
}

HRESULT CFormEditor::GetItemClassId(IDispatch* control, BSTR* classId)
{
    return ItemCommand(control, classId, [&](const ItemPtr& item) {
        *classId = Bstr(FailingWith(E_FAIL, [&] { return GuidText(item->HostWindow.ControlClassId()); })).Detach();
    });
}

HRESULT CFormEditor::GetItemName(IDispatch* control, BSTR* name)
{
    return ItemCommand(control, name, [&](const ItemPtr& item) { *name = Bstr(item->Name).Detach(); });
}

HRESULT CFormEditor::SetItemName(IDispatch* control, BSTR name)
{
    return ItemCommand(control, true, [&](const ItemPtr& item) {
        // The name is checked before Edit, so a name that is refused costs no undo step.
        const std::wstring text = StorableText(name);
        Require(m_form.AcceptsName(text, item->HostWindow.Window()), E_INVALIDARG);
        Edit([&] { item->Name = text; });
    });
}

HRESULT CFormEditor::GetItemTag(IDispatch* control, BSTR* tag)
{
    return ItemCommand(control, tag, [&](const ItemPtr& item) { *tag = Bstr(item->Tag).Detach(); });
}

HRESULT CFormEditor::SetItemTag(IDispatch* control, BSTR tag)
{
    return ItemCommand(control, true, [&](const ItemPtr& item) {
        const std::wstring text = StorableText(tag);
        Edit([&] { item->Tag = text; });
    });
}

HRESULT CFormEditor::GetItemPosition(IDispatch* control, LONG* left, LONG* top, LONG* width, LONG* height,
                                     LONG* tabNumber)
{
    return ItemCommand(control, left && top && width && height && tabNumber, [&](const ItemPtr& item) {
        const RECT rect = item->GetItemRect();
        *left = rect.left;
        *top = rect.top;
        *width = Width(rect);
        *height = Height(rect);
        *tabNumber = m_form.Items.GetItemTabNumber(item);
    });
}

HRESULT CFormEditor::SetItemPosition(IDispatch* control, LONG left, LONG top, LONG width, LONG height, LONG tabNumber)
{
    return ItemCommand(control, true, [&](const ItemPtr& item) {
        const std::optional<RECT> rect = m_form.CheckedItemRect(left, top, width, height);
        // Tab numbers count from 1: with three items on the form 1 to 3 are allowed, while 0 and 4
        // give E_INVALIDARG.
        Require(rect && tabNumber >= 1 && static_cast<size_t>(tabNumber) <= m_form.Items.Count(), E_INVALIDARG);
        EditPositions([&] { m_form.Items.MoveItemToPosition(item, *rect, tabNumber); });
    });
}

HRESULT CFormEditor::IsItemSelected(IDispatch* control, VARIANT_BOOL* selected)
{
    return ItemCommand(control, selected, [&](const ItemPtr& item) { *selected = ToVariantBool(item->IsSelected()); });
}

HRESULT CFormEditor::SelectItem(IDispatch* control, VARIANT_BOOL keepSelection)
{
    return ItemCommand(control, true, [&](const ItemPtr& item) {
        keepSelection ? m_selection.AddToSelection(item) : m_selection.SelectOnly(item);
    });
}

HRESULT CFormEditor::UnselectItem(IDispatch* control)
{
    return ItemCommand(control, true, [&](const ItemPtr& item) {
        m_selection.RemoveFromSelection(item);
        // When the last item leaves the selection, the frame goes to the form, so that something
        // is still marked.
        if (m_form.Items.GetSelectedCount() == 0)
            m_selection.ShowFormFrame();
    });
}

HRESULT CFormEditor::IsItemDeleted(IDispatch* control, VARIANT_BOOL* deleted)
{
    // ItemCommand will not do here, because it refuses a control that is not on the form, and that
    // is the very case this has to report as true.
    return Command([&] {
        Require(control && deleted, E_POINTER);
        *deleted = ToVariantBool(!m_form.Items.ItemFromDispatch(control));
    });
}

HRESULT CFormEditor::get_Items(IFormEditorItemCollection** items)
{
    return Access([&] { HandOutCollection(m_form.Items.All(), items); });
}

HRESULT CFormEditor::get_SelectedItems(IFormEditorItemCollection** items)
{
    return Access([&] { HandOutCollection(m_form.Items.GetSelectedItems(), items); });
}

// Dialogs and scripting

HRESULT CFormEditor::ShowInsertDialog(BSTR* progId)
{
    return Command([&] {
        RequireOk(CopyOut(progId, nullptr), E_POINTER);
        // If the dialog yields no choice, the result stays null and the call still succeeds.
        if (const std::optional<std::wstring> chosen = CInsertItemDlg::Choose())
            *progId = Bstr(*chosen).Detach();
    });
}

HRESULT CFormEditor::Properties()
{
    return Command([&] {
        const ItemVector selected = m_form.Items.GetSelectedItems();
        const bool ofForm = m_selection.IsFormFrameShown();
        Require(ofForm || selected.size() == 1, E_FAIL);
        // Pages do not say what they have changed, so even a cancelled frame counts as an edit.
        Edit([&] {
            if (ofForm)
                ShowFormProperties(Window(), this);
            else
                ShowItemProperties(Window(), selected.front()->HostWindow.Control<IUnknown>().Get());
        });
    });
}

HRESULT CFormEditor::Expose(BSTR name, IDispatch* object)
{
    return Command([&] {
        const std::wstring key = CStringOf(name);
        Require(m_form.AcceptsName(key), E_INVALIDARG);
        Require(object, E_POINTER);
        m_form.ExposedObjects.emplace(key, object);
    });
}

// A script with an error does not make the call fail: it succeeds and reports false, after moving
// the script editor to the line and firing the event. A failure means that the check could not be
// carried out.
HRESULT CFormEditor::ValidateScript(VARIANT_BOOL* valid)
{
    return Command([&] {
        Require(valid, E_POINTER);
        Bstr text;
        RequireOk(Script->get_Text(text.Put()));
        const std::optional<ScriptError> error = FindScriptError(text);
        if (error)
        {
            RequireOk(Script->EditLine(error->line - 1));
            m_eventSinks.Fire(EditScriptErrorEvent, {error->source.Text(), error->number, error->description.Text()});
        }
        *valid = ToVariantBool(!error);
    });
}

// Properties of the form

HRESULT CFormEditor::put_FormWidth(LONG width)
{
    return PutFormExtent(&SIZE::cx, &RECT::right, width);
}

HRESULT CFormEditor::put_FormHeight(LONG height)
{
    return PutFormExtent(&SIZE::cy, &RECT::bottom, height);
}

// One body for both directions: the member pointers choose cx with the right edge for the width,
// or cy with the bottom edge for the height. The other extent keeps its value. Without a window
// the size is just stored, with no undo step and no items to check against.
HRESULT CFormEditor::PutFormExtent(LONG SIZE::*extent, LONG RECT::*edge, LONG value) noexcept
{
    return Access([&] {
        RequireFormExtent(value);
        SIZE size = FormSize();
        size.*extent = value;
        if (!m_open)
        {
            SetFormSize(size);
            return;
        }
        // The form may not cut off an item: if the items reach to 300, a width of 300 is accepted
        // and 299 is not.
        Require(value >= GetBoundingRect(m_form.Items.All()).*edge, E_INVALIDARG);
        Edit([&] {
            // The frame was placed for the old size, so it is taken away first and put round the
            // form again afterwards. Any items that were selected are no longer so.
            m_selection.Clear();
            m_form.FormWindow.SetSize(size);
            m_selection.SelectForm();
            // Last, so that nothing overrides what the host does on hearing of it.
            PropertyChanged(DISPID_UNKNOWN);
        });
    });
}

HRESULT CFormEditor::PutFormColors(FormColors colors) noexcept
{
    // As with the size, there is an undo step only when a form is open; before that the colours
    // are merely a setting.
    return Access([&] {
        if (m_open)
            Edit([&] { SetFormColors(colors); });
        else
            SetFormColors(colors);
    });
}

// Adds no undo step itself, which is left to whoever calls it.
void CFormEditor::SetFormSize(SIZE size)
{
    m_form.FormWindow.SetSize(size);
    PropertyChanged(DISPID_UNKNOWN);
}

void CFormEditor::SetFormColors(FormColors colors)
{
    m_form.SetFormColors(colors);
    PropertyChanged(DISPID_UNKNOWN);
}

// Settings

HRESULT CFormEditor::put_BorderVisible(VARIANT_BOOL visible)
{
    // The flag is kept beside the window style, because OnCreate sets the border of a new window
    // from it.
    return PutSetting(DISPID_BORDERVISIBLE, [&] {
        Window().SetClientEdge(visible);
        BorderVisible = visible;
    });
}

HRESULT CFormEditor::put_BackColor(OLE_COLOR color)
{
    return PutSetting(DISPID_BACKCOLOR, [&] { BackColor = color; });
}

HRESULT CFormEditor::put_GridWidth(LONG width)
{
    return PutGridSize(GridWidthId, {width, GridSize().cy});
}

HRESULT CFormEditor::put_GridHeight(LONG height)
{
    return PutGridSize(GridHeightId, {GridSize().cx, height});
}

// Both steps are checked although only one is new. A step of 0 must not get through, since
// SnapToGrid divides by it.
HRESULT CFormEditor::PutGridSize(DISPID property, SIZE grid) noexcept
{
    return PutSetting(property, [&] {
        Require(grid.cx >= 1 && grid.cy >= 1, E_INVALIDARG);
        m_form.FormWindow.SetGridSize(grid);
    });
}

HRESULT CFormEditor::get_GridVisible(VARIANT_BOOL* visible)
{
    return Get(visible, ToVariantBool(m_form.FormWindow.GetGridVisible()));
}

HRESULT CFormEditor::put_GridVisible(VARIANT_BOOL visible)
{
    return PutSetting(GridVisibleId, [&] { m_form.FormWindow.SetGridVisible(visible); });
}

HRESULT CFormEditor::put_DragFrameBackColor(OLE_COLOR color)
{
    // Colours are set in pairs, so the other one is read back and passed along unchanged. The
    // three setters below do the same.
    return PutSetting(DragFrameBackColorId, [&] { m_selection.SetFrameColors({color, FrameColors().fore}); });
}

HRESULT CFormEditor::put_DragFrameForeColor(OLE_COLOR color)
{
    return PutSetting(DragFrameForeColorId, [&] { m_selection.SetFrameColors({FrameColors().back, color}); });
}

HRESULT CFormEditor::put_TabNumberBackColor(OLE_COLOR color)
{
    return PutSetting(TabNumberBackColorId, [&] { m_form.SetTabNumberColors({color, TabNumberColors().fore}); });
}

HRESULT CFormEditor::put_TabNumberForeColor(OLE_COLOR color)
{
    return PutSetting(TabNumberForeColorId, [&] { m_form.SetTabNumberColors({TabNumberColors().back, color}); });
}

} // namespace qv::AxFormEditor
