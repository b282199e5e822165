/*
 * Loads a form's controls with direct OLE calls, as a baseline for a viewer that does the same.
 * The constructor reads the form file into records, each with a stream of its own, so that Load
 * needs no file access. Load then makes a window, a control and a PlainSite for each record,
 * activates the control, names it to the script engine, stacks the windows and shows the form.
 * Calls go in the order Load, Check, Unload, which can be repeated: Load appends to the items and
 * expects to find none.
 */
#include "bench/hand_loader.h"

#include "bench/measure.h"
#include "forms/foundation/form_file.h"
#include "forms/foundation/form_stream.h"
#include "platform/com/dispatch.h"
#include "platform/com/object.h"
#include "platform/site/client_site.h"

#include <olectl.h>

namespace qv::bench
{
namespace
{

// What a control needs of its container to run in place in a window: the window, leave to activate,
// and the form's colours and run mode as ambient properties. No menus, no focus, no events.
class PlainSite : public Implements<PlainClientSite, Extends<IOleInPlaceSite, IOleWindow>, IDispatch>
{
public:
    PlainSite(HWND window, FormColors colors) : m_window(window), m_colors(colors) {}

    STDMETHODIMP GetWindow(HWND* window) override { return CopyOut(window, m_window); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // S_OK is what lets a control go on to activate in place; with S_FALSE it would stay without a
    // window.
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    // Null for frame and document tells the control that there is no frame to negotiate menus or
    // tool space with. Position and clip are both the whole client area of the item's own window,
    // so nothing is cut off.
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* frameInfo) override
    {
        if (!frame || !document || !position || !clip || !frameInfo)
            return E_POINTER;
        *frame = nullptr;
        *document = nullptr;
        GetClientRect(m_window, position);
        *clip = *position;
        *frameInfo = {frameInfo->cb, FALSE, GetAncestor(m_window, GA_ROOT), nullptr, 0};
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return S_FALSE; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return CopyOut(count, 0u); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return NullOut(info, E_NOTIMPL); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    // Answers only reads of three ambient properties: the two colours as VT_I4 and the user mode
    // as true, which puts the control in run mode instead of design mode. For others
    // DISP_E_MEMBERNOTFOUND leaves the control to its own default.
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        if (!(flags & DISPATCH_PROPERTYGET) || !result)
            return DISP_E_MEMBERNOTFOUND;
        switch (id)
        {
        case DISPID_AMBIENT_BACKCOLOR:
        case DISPID_AMBIENT_FORECOLOR:
            V_VT(result) = VT_I4;
            V_I4(result) = static_cast<LONG>(id == DISPID_AMBIENT_BACKCOLOR ? m_colors.back : m_colors.fore);
            return S_OK;
        case DISPID_AMBIENT_USERMODE:
            V_VT(result) = VT_BOOL;
            V_BOOL(result) = VARIANT_TRUE;
            return S_OK;
        default:
            return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    HWND m_window;
    FormColors m_colors;
};

} // namespace

// The reads follow the layout of the file, and each takes up where the one before it stopped:
// header, form properties, item count, then the items one by one. The version from the header has
// to be handed on, since the item records are read by it.
HandLoader::HandLoader(const wchar_t* path, WindowRef parent)
{
    const FormFile file = FormFile::Open(path);
    // Borrowed from the file, which stays open until the constructor ends.
    IStream* const stream = file.stream.Get();
    const DWORD version = CFormStreamHeader::Read(stream).version;
    const auto form = CFormPropertiesRecord::Read(stream);
    m_colors = {form.backColor, form.foreColor};
    for (LONG left = CFormItemsHeader::Read(stream).count; left > 0; --left)
    {
        const auto record = CFormItemRecord::Read(stream, version);
        const ComPtr<IStream> data = ReadItemData(stream, record, version);
        // Load rewinds the stream of an item. Were that the file's stream, the items would all be
        // read from its beginning.
        Expect(data != nullptr && data.Get() != stream, "every item has data of its own");
        m_records.push_back({record.name, record.rect, record.classId, data});
    }
    // As a form is, it is hidden while it is filled.
    m_form = CreateBareWindow(
        {.parent = parent, .rect = RectAt({}, {form.width, form.height}), .style = WS_CHILD | WS_CLIPCHILDREN});
    // Made here, and again in Unload, so that starting the engine is not part of a timed Load.
    m_engine = CreateScriptControl();
}

void HandLoader::Load()
{
    for (const Record& record : m_records)
    {
        const WindowRef window = CreateBareWindow({.parent = m_form, .rect = record.rect});
        ComPtr<IOleObject> control;
        RequireOk(CoCreateInstance(record.classId, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, control.PutVoid()));
        // Listed before the steps that can still throw, so that CloseItems also closes a control
        // that was only half brought up.
        m_items.push_back({window, control});
        const auto site = MakeObject<PlainSite>(window, m_colors);
        // The site comes before the state, so that the control can already ask for the ambient
        // colours while it loads.
        RequireOk(control->SetClientSite(site.Get()));
        // The previous load left the stream at its end.
        SeekTo(record.data.Get(), 0);
        RequireOk(RequireInterface<IPersistStreamInit>(control)->Load(record.data.Get()));
        // Extents are in hundredths of a millimetre: at 96 dpi, 50 by 20 pixels are about 1323 by
        // 529.
        SIZEL extent = PixelsToHimetric(SizeOf(record.rect));
        RequireOk(control->SetExtent(DVASPECT_CONTENT, &extent));
        // The outer window already has the item's place on the form, so the control starts at that
        // window's origin: an item at (50, 20, 100, 40) gives (0, 0, 50, 20).
        const RECT inside = RectAt({}, SizeOf(record.rect));
        RequireOk(control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, window, &inside));
        // VARIANT_FALSE keeps the control's members out of the global names, so a script reaches
        // them through the item's name only.
        RequireOk(
            m_engine->AddObject(Bstr(record.name).Get(), RequireInterface<IDispatch>(control).Get(), VARIANT_FALSE));
    }
    // The last item on top, each of the others below the one after it.
    HWND above = HWND_TOP;
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
    {
        SetWindowPos(item->window, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = item->window;
    }
    // Shown without erasing hundreds of windows at once: each is erased when it is painted.
    SetWindowPos(m_form, nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_DEFERERASE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Looks at the last item alone, since the others were brought up before it and any failure on the
// way would have thrown. The text is compared with the record's name, so this holds for files
// whose last item has its name as its caption, as TemporaryForm writes them.
void HandLoader::Check() const
{
    Expect(m_items.size() == m_records.size() && !m_items.empty(), "every item is loaded");
    const auto last = RequireInterface<IDispatch>(m_items.back().control);
    // IsWindowVisible also asks the parents, so this fails as well when the form was never shown.
    Expect(IsWindowVisible(WindowOf(last.Get())), "every item is shown");
    Variant text;
    RequireOk(GetProperty(last.Get(), DISPID_TEXT, text));
    Expect(TextOf(text.As(VT_BSTR).bstrVal) == m_records.back().name, "the items' state is loaded");
}

HandLoader::~HandLoader()
{
    CloseItems();
    DestroyWindow(m_form);
}

void HandLoader::Unload()
{
    CloseItems();
    // The old engine goes, and with it the names it was given; the next Load adds the same names
    // again.
    m_engine = CreateScriptControl();
}

// Closes a control while its site and window still exist, then takes the site away, and destroys
// the window last. The form is hidden beforehand, so the items do not vanish one by one on the
// screen and the next Load fills a hidden form. With no items it just hides the form.
void HandLoader::CloseItems()
{
    m_form.Show(false);
    for (const Item& item : m_items)
    {
        item.control->Close(OLECLOSE_NOSAVE);
        item.control->SetClientSite(nullptr);
        DestroyWindow(item.window);
    }
    m_items.clear();
}

} // namespace qv::bench
