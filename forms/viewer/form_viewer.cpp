#include "forms/viewer/form_viewer.h"

#include "forms/foundation/form_file.h"
#include "forms/foundation/hresult.h"
#include "forms/foundation/shared_handlers.h"
#include "forms/resources/resource.h"
#include "forms/viewer/item_objects.h"
#include "forms/viewer/scroll_ranges.h"
#include "forms/viewer/tab_navigation.h"
#include "platform/window/scrolling.h"

namespace qv::AxFormViewer
{
namespace
{

constexpr PersistedProperty PropertyMap[] = {
    {L"BorderVisible", DISPID_BORDERVISIBLE, &CLSID_PropPageFormViewer},
    {L"BackColor", DISPID_BACKCOLOR, &StockColorPage},
};

constexpr ControlClass Description{CLSID_FormViewer, DIID__IFormViewerEvents, PropertyMap,
                                   ChildWindowStyle | WS_HSCROLL | WS_VSCROLL, WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE};

} // namespace

CFormViewer::CFormViewer() : Implements(Description) {}

HRESULT CFormViewer::FinalConstruct()
{
    return SUCCEEDED(NoThrow([&] { m_runner.emplace([this] { LayOut(); }); })) ? S_OK : E_FAIL;
}

// A method that needs the window. A handler that it runs may release the viewer.
template <class Body>
HRESULT CFormViewer::WindowMethod(Body&& body)
{
    const ComPtr<IUnknown> self = Self();
    return Window() ? ComBoundary(body) : E_FAIL;
}

// A method that tells something about one item. The body gets the item's index.
template <class Body>
HRESULT CFormViewer::ReportOnItem(IDispatch* item, bool hasOutPointers, Body&& body)
{
    return WindowMethod([&] {
        Require(item && hasOutPointers, E_POINTER);
        FailingWith(E_FAIL, [&] { body(IndexOfShown(item)); });
    });
}

size_t CFormViewer::IndexOfShown(IDispatch* item)
{
    const auto index = Items().IndexOf(item);
    Require(index, E_INVALIDARG);
    Require(m_runner->IsShown(), E_FAIL);
    return *index;
}

HRESULT CFormViewer::About()
{
    return ShowAboutBox(IDD_ABOUT_FORM_VIEWER);
}

HRESULT CFormViewer::LoadFromFile(BSTR fileName)
{
    return WindowMethod([&] {
        // The last Unload event comes from a window that is already being destroyed.
        Require(m_runner->IsOpen(), E_FAIL);
        m_runner->LoadFormStream(FormFile::Open(CStringOf(fileName)).stream.Get());
    });
}

HRESULT CFormViewer::Unload()
{
    return WindowMethod([&] { m_runner->UnloadWithEvent(); });
}

HRESULT CFormViewer::Expose(BSTR name, IDispatch* object)
{
    return WindowMethod([&] {
        Require(object, E_POINTER);
        m_runner->Expose(CStringOf(name), object);
    });
}

HRESULT CFormViewer::get_Form(IViewableForm** form)
{
    return !form || m_runner->IsShown() ? m_runner->Form().CopyTo(form) : NullOut(form, E_FAIL);
}

HRESULT CFormViewer::put_BorderVisible(VARIANT_BOOL visible)
{
    // Stored first: the new frame causes a layout, which goes by it.
    m_borderVisible = visible;
    Window().SetClientEdge(visible);
    return ComBoundary([&] { PropertyChanged(DISPID_BORDERVISIBLE); });
}

HRESULT CFormViewer::put_BackColor(OLE_COLOR color)
{
    m_backColor = color;
    return ComBoundary([&] { PropertyChanged(DISPID_BACKCOLOR); });
}

HRESULT CFormViewer::GetItemDetails(IDispatch* item, IFormViewerItemDetails** details)
{
    return ReportOnItem(item, details, [&](size_t) { MakeObject<CFormViewerItemDetails>(this, item).CopyTo(details); });
}

HRESULT CFormViewer::GetItemClassId(IDispatch* item, BSTR* classId)
{
    return ReportOnItem(item, classId, [&](size_t index) {
        *classId = Bstr(GuidText(Items()[index].Host().ControlClassId())).Detach();
    });
}

HRESULT CFormViewer::GetItemName(IDispatch* item, BSTR* name)
{
    return ReportOnItem(item, name, [&](size_t index) { *name = Bstr(Items()[index].Name()).Detach(); });
}

HRESULT CFormViewer::GetItemTag(IDispatch* item, BSTR* tag)
{
    return ReportOnItem(item, tag, [&](size_t index) { *tag = Bstr(Items()[index].Tag()).Detach(); });
}

HRESULT CFormViewer::GetItemPosition(IDispatch* item, LONG* left, LONG* top, LONG* width, LONG* height, LONG* tabNumber)
{
    return ReportOnItem(item, left && top && width && height && tabNumber, [&](size_t index) {
        const RECT rect = Items()[index].Host().Window().RectIn(m_runner->Form()->Window());
        *left = rect.left;
        *top = rect.top;
        *width = Width(rect);
        *height = Height(rect);
        *tabNumber = static_cast<LONG>(index + 1);
    });
}

HRESULT CFormViewer::SetItemPosition(IDispatch* item, LONG left, LONG top, LONG width, LONG height, LONG tabNumber)
{
    return WindowMethod([&] {
        Require(item, E_POINTER);
        Require(width >= 0 && height >= 0, E_INVALIDARG);
        const auto rect = CheckedRect(left, top, width, height);
        Require(rect && LiesInside(*rect, m_runner->Form()->Window().ClientRect()), E_INVALIDARG);
        Require(tabNumber >= 1 && static_cast<size_t>(tabNumber) <= Items().Count(), E_INVALIDARG);
        Items().Move(IndexOfShown(item), tabNumber - 1, *rect);
    });
}

HRESULT CFormViewer::get_Items(IFormViewerItemCollection** items)
{
    return ComBoundary([&] {
        Require(items, E_POINTER);
        *items = nullptr;
        Require(m_runner->IsShown(), E_FAIL);
        FailingWith(E_FAIL, [&] { MakeObject<CFormViewerItemCollection>(Items().Controls()).CopyTo(items); });
    });
}

Reply CFormViewer::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_CREATE:
        m_runner->Open(Window());
        if (!m_borderVisible)
            Window().SetClientEdge(false);
        return 0;
    case WM_DESTROY:
        m_runner->Close();
        return 0;
    case WM_SIZE:
        LayOut();
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBackground();
    case WM_HSCROLL:
        Scroll(SB_HORZ, message.wParam);
        return 0;
    case WM_VSCROLL:
        Scroll(SB_VERT, message.wParam);
        return 0;
    default:
        return Control::OnMessage(message);
    }
}

HRESULT CFormViewer::OnDraw(const Canvas& canvas, const RECT& bounds)
{
    if (Window())
        canvas.Fill(bounds, m_backColor);
    else
        DrawPlaceholder(canvas, bounds, "FormViewer");
    return S_OK;
}

std::optional<HRESULT> CFormViewer::PreTranslateAccelerator(MSG& message)
{
    return TranslateForItems(Items(), message);
}

void CFormViewer::LayOut()
{
    if (!m_runner->IsOpen())
        return;
    // From the outer rectangle, so that the bars shown at the moment do not count.
    RECT room = Window().ScreenRect();
    if (m_borderVisible)
        room = Inflated(room, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
    const SIZE ranges = ScrollRanges(SizeOf(m_runner->Form()->Window().ScreenRect()), SizeOf(room),
                                     {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)});
    SetScrollRange(Window(), SB_HORZ, 0, ranges.cx, TRUE);
    SetScrollRange(Window(), SB_VERT, 0, ranges.cy, TRUE);
    Scroll(SB_HORZ, SB_ENDSCROLL);
    Scroll(SB_VERT, SB_ENDSCROLL);
}

void CFormViewer::Scroll(int bar, WPARAM request)
{
    ScrollContent(Window(), bar, request, m_runner->Form()->Window(), 0);
}

} // namespace qv::AxFormViewer
