#include "forms/script/simple_script_editor.h"

#include "forms/foundation/hresult.h"
#include "forms/foundation/shared_handlers.h"
#include "forms/resources/resource.h"
#include "platform/compat/edit_tab_stops.h"
#include "platform/control/font.h"

namespace qv::AxSimpleScriptEditor
{
namespace
{

constexpr DISPID ModifiedStateChangedEvent = 1;

constexpr UINT EditId = 0x1000;
constexpr DWORD EditStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN;
// In dialog template units: four characters of average width.
constexpr UINT TabStopDistance = 16;

constexpr PersistedProperty PropertyMap[] = {
    {L"BorderVisible", DISPID_BORDERVISIBLE, &CLSID_PropPageSimpleScriptEditor},
    {L"BackColor", DISPID_BACKCOLOR, &StockColorPage},
    {L"ForeColor", DISPID_FORECOLOR, &StockColorPage},
    {L"Font", DISPID_FONT, &StockFontPage},
};

} // namespace

CSimpleScriptEditor::CSimpleScriptEditor()
    : Implements(ControlClass{CLSID_SimpleScriptEditor, DIID__ISimpleScriptEditorEvents, PropertyMap}),
      Accelerators({IDR_SCRIPT_EDITOR_KEYS, ID_CUT, ID_COPY, ID_PASTE, ID_UNDO})
{}

HRESULT CSimpleScriptEditor::FinalConstruct()
{
    return ComBoundary([&] {
        BackBrush = SolidBrush(BackColor);
        Font = FailingWith(E_FAIL, CreateDefaultFont);
    });
}

HRESULT CSimpleScriptEditor::About()
{
    return ShowAboutBox(IDD_ABOUT_SCRIPT_EDITOR);
}

HRESULT CSimpleScriptEditor::SendToEdit(UINT message) const noexcept
{
    if (!EditWindow())
        return E_FAIL;
    EditWindow().Send(message);
    return S_OK;
}

HRESULT CSimpleScriptEditor::RefreshModifiedState()
{
    return ComBoundary([&] { m_events.Fire(ModifiedStateChangedEvent, {Modified}); });
}

HRESULT CSimpleScriptEditor::put_Modified(VARIANT_BOOL modified)
{
    return ComBoundary([&] { SetModified(modified != VARIANT_FALSE); });
}

void CSimpleScriptEditor::SetModified(bool modified)
{
    if (std::exchange(Modified, modified) != modified)
        RefreshModifiedState();
}

HRESULT CSimpleScriptEditor::put_BorderVisible(VARIANT_BOOL visible)
{
    return ComBoundary([&] {
        EditWindow().SetClientEdge(visible != VARIANT_FALSE);
        BorderVisible = visible;
        PropertyChanged(DISPID_BORDERVISIBLE);
    });
}

HRESULT CSimpleScriptEditor::put_BackColor(OLE_COLOR color)
{
    return ComBoundary([&] {
        BackBrush = SolidBrush(color);
        EditWindow().Invalidate(true);
        BackColor = color;
        PropertyChanged(DISPID_BACKCOLOR);
    });
}

HRESULT CSimpleScriptEditor::put_ForeColor(OLE_COLOR color)
{
    return ComBoundary([&] {
        EditWindow().Invalidate(true);
        ForeColor = color;
        PropertyChanged(DISPID_FORECOLOR);
    });
}

HRESULT CSimpleScriptEditor::putref_Font(IFontDisp* font)
{
    return ComBoundary([&] {
        Require(font, E_POINTER);
        if (EditWindow())
            ApplyFont(font);
        Font = font;
        PropertyChanged(DISPID_FONT);
    });
}

HRESULT CSimpleScriptEditor::put_Font(IFontDisp* font)
{
    return ComBoundary([&] {
        Require(font, E_POINTER);
        return putref_Font(FailingWith(E_FAIL, [&] { return CopyFont(font); }).Get());
    });
}

void CSimpleScriptEditor::ApplyFont(IFontDisp* font) const
{
    const WindowRef edit = EditWindow();
    const LRESULT previous = edit.Send(WM_GETFONT);
    edit.Send(WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font)), TRUE);
    // Tab stops are measured in the font that the window has when they are set.
    const bool accepted = edit.Send(EM_SETTABSTOPS, 1, &TabStopDistance) != 0;
    if (!accepted)
        edit.Send(WM_SETFONT, previous, TRUE);
    Require(accepted);
}

HRESULT CSimpleScriptEditor::OnAmbientPropertyChange(DISPID property)
{
    if (EditWindow() && (property == DISPID_AMBIENT_USERMODE || property == DISPID_UNKNOWN))
        EnableWindow(EditWindow(), IsUserMode());
    return S_OK;
}

HRESULT CSimpleScriptEditor::SetObjectRects(LPCRECT position, LPCRECT clip)
{
    Control::SetObjectRects(position, clip);
    if (position)
        EditWindow().Place(RectAt({}, SizeOf(*position)));
    return S_OK;
}

HRESULT CSimpleScriptEditor::OnDraw(const Canvas& canvas, const RECT& bounds)
{
    if (!EditWindow())
        DrawPlaceholder(canvas, bounds, "SimpleScriptEditor");
    return S_OK;
}

std::optional<HRESULT> CSimpleScriptEditor::PreTranslateAccelerator(MSG& message)
{
    if (!IsKeyFor(EditWindow(), message))
        return std::nullopt;
    if (message.wParam == VK_TAB)
        return InsertTab(EditWindow());
    return Accelerators.Translate(message, EditWindow(), Window());
}

Reply CSimpleScriptEditor::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_CREATE:
        return OnCreate();
    case WM_DESTROY:
        DropTabStops(EditWindow());
        return Control::OnMessage(message);
    case WM_SETFOCUS:
        return PassFocusTo(EditControl, message);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return ColorChild(message, BackColor, ForeColor, BackBrush.get());
    case WM_ERASEBKGND:
        return OnEraseBackground();
    case WM_COMMAND:
        return OnCommand(message);
    default:
        return Control::OnMessage(message);
    }
}

LRESULT CSimpleScriptEditor::OnCreate()
{
    Window().SetExStyle(WS_EX_CONTROLPARENT, true);
    const DWORD border = BorderVisible ? WS_EX_CLIENTEDGE : 0;
    Require(EditControl.Create("Edit", {.parent = Window(), .style = EditStyle, .exStyle = border, .id = EditId}));
    // The default limit would silently cut a script at 30,000 characters.
    EditWindow().Send(EM_SETLIMITTEXT, NoTextLimit);
    ApplyFont(Font.Get());
    EnableWindow(EditWindow(), IsUserMode());
    Accelerators.Load();
    return 0;
}

Reply CSimpleScriptEditor::OnCommand(const Message& message)
{
    if (message.Command() != EditId || message.Notification() != EN_CHANGE)
        return Accelerators.Perform(message, EditWindow());
    SetModified(true);
    return 0;
}

} // namespace qv::AxSimpleScriptEditor
