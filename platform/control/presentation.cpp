#include "platform/control/presentation.h"

namespace qv
{
namespace
{

HRESULT ReportHit(DWORD aspect, bool isHit, DWORD* hit)
{
    return aspect == DVASPECT_CONTENT ? CopyOut(hit, isHit ? HITRESULT_HIT : HITRESULT_OUTSIDE) : E_FAIL;
}

// Controls draw in pixels, whatever mapping the container has set up. Returns the bounds in pixels.
RECT UseDeviceCoordinates(HDC dc, RECT bounds)
{
    if (GetObjectType(dc) == OBJ_METADC)
        return bounds;
    LPtoDP(dc, reinterpret_cast<POINT*>(&bounds), 2);
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    return bounds;
}

} // namespace

void DrawPlaceholder(const Canvas& canvas, const RECT& bounds, std::string_view text)
{
    Rectangle(canvas, bounds.left, bounds.top, bounds.right, bounds.bottom);
    SetTextAlign(canvas, TA_CENTER | TA_BASELINE);
    TextOutA(canvas, (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2, text.data(),
             static_cast<int>(text.size()));
}

HRESULT Presentation::OnDraw(const Canvas& canvas, const RECT& bounds)
{
    DrawPlaceholder(canvas, bounds, "Quillon Platform");
    return S_OK;
}

HRESULT Presentation::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                           BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_OPAQUE && aspect != DVASPECT_TRANSPARENT)
        return DV_E_DVASPECT;
    if (!dc || !bounds)
        return E_INVALIDARG;
    return NoThrow([&] {
        const SavedState saved(dc);
        return OnDraw(Canvas(dc), UseDeviceCoordinates(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom}));
    });
}

HRESULT Presentation::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors)
{
    return NullOut(colors, S_FALSE);
}

HRESULT Presentation::SetAdvise(DWORD, DWORD flags, IAdviseSink* sink)
{
    m_viewFlags = flags;
    m_viewSink = sink;
    if (flags & ADVF_PRIMEFIRST)
        SendOnViewChange();
    return S_OK;
}

HRESULT Presentation::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    // The caller leaves out what it does not want to know.
    CopyOut(aspects, DVASPECT_CONTENT);
    CopyOut(flags, m_viewFlags);
    m_viewSink.CopyTo(sink);
    return S_OK;
}

HRESULT Presentation::GetRect(DWORD aspect, RECTL* rect)
{
    return aspect == DVASPECT_TRANSPARENT ? DV_E_DVASPECT : CopyOut(rect, RECTL{0, 0, m_extent.cx, m_extent.cy});
}

HRESULT Presentation::GetViewStatus(DWORD* status)
{
    return CopyOut(status, VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND);
}

HRESULT Presentation::QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT point, LONG, DWORD* hit)
{
    return bounds ? ReportHit(aspect, PtInRect(bounds, point), hit) : E_POINTER;
}

HRESULT Presentation::QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT rect, LONG, DWORD* hit)
{
    return bounds && rect ? ReportHit(aspect, Intersection(*bounds, *rect) != RECT{}, hit) : E_POINTER;
}

HRESULT Presentation::GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, SIZEL*)
{
    // The contract's way of saying that any size will do.
    return E_NOTIMPL;
}

HRESULT Presentation::QueryGetData(FORMATETC* format)
{
    if (!format)
        return E_POINTER;
    return format->cfFormat == CF_METAFILEPICT && (format->tymed & TYMED_MFPICT) ? S_OK : DV_E_FORMATETC;
}

HRESULT Presentation::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (FAILED(CopyOut(medium, STGMEDIUM{})))
        return E_POINTER;
    if (const HRESULT offered = QueryGetData(format); FAILED(offered))
        return offered;

    const HMETAFILE metafile = RecordMetafile();
    if (!metafile)
        return E_UNEXPECTED;
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    if (!block)
    {
        DeleteMetaFile(metafile);
        return STG_E_MEDIUMFULL;
    }
    *static_cast<METAFILEPICT*>(GlobalLock(block)) = {MM_ANISOTROPIC, m_extent.cx, m_extent.cy, metafile};
    GlobalUnlock(block);
    medium->tymed = TYMED_MFPICT;
    medium->hMetaFilePict = block;
    return S_OK;
}

HMETAFILE Presentation::RecordMetafile()
{
    const SIZE size = HimetricToPixels(m_extent);
    const RECTL bounds{0, 0, size.cx, size.cy};
    const HDC recorder = CreateMetaFileA(nullptr);
    SetWindowOrgEx(recorder, 0, 0, nullptr);
    SetWindowExtEx(recorder, size.cx, size.cy, nullptr);
    Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, recorder, &bounds, &bounds, nullptr, 0);
    return CloseMetaFile(recorder);
}

HRESULT Presentation::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie)
{
    if (!m_dataSinks && FAILED(CreateDataAdviseHolder(m_dataSinks.Put())))
        return E_OUTOFMEMORY;
    return m_dataSinks->Advise(this, format, flags, sink, cookie);
}

HRESULT Presentation::DUnadvise(DWORD cookie)
{
    return m_dataSinks ? m_dataSinks->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

HRESULT Presentation::EnumDAdvise(IEnumSTATDATA** connections)
{
    return m_dataSinks ? m_dataSinks->EnumAdvise(connections) : NullOut(connections, S_OK);
}

void Presentation::SendOnViewChange()
{
    const ComPtr<IAdviseSink> sink = m_viewFlags & ADVF_ONLYONCE ? std::exchange(m_viewSink, nullptr) : m_viewSink;
    if (sink)
        sink->OnViewChange(DVASPECT_CONTENT, -1);
}

void Presentation::SendOnDataChange()
{
    if (m_dataSinks)
        m_dataSinks->SendOnDataChange(this, 0, 0);
}

} // namespace qv
