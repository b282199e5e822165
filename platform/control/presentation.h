#pragma once

#include "platform/com/object.h"
#include "platform/window/canvas.h"

namespace qv
{

// A frame and a centred line of text, in whatever pen, brush and font the device context has.
void DrawPlaceholder(const Canvas& canvas, const RECT& bounds, std::string_view text);

// How a control looks to its container: its extent, its picture on a device or in a metafile, and
// word of when these change. The control is always an opaque rectangle.
class Presentation : public Implements<Extends<IViewObjectEx, IViewObject2, IViewObject>, IDataObject>
{
public:
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD, LONG, DVTARGETDEVICE*, SIZEL* size) override { return CopyOut(size, m_extent); }
    STDMETHODIMP GetRect(DWORD aspect, RECTL* rect) override;
    STDMETHODIMP GetViewStatus(DWORD* status) override;
    STDMETHODIMP QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT point, LONG, DWORD* hit) override;
    STDMETHODIMP QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT rect, LONG, DWORD* hit) override;
    STDMETHODIMP GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, SIZEL*) override;

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return DV_E_TYMED; }
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC** formats) override { return NullOut(formats, E_NOTIMPL); }
    STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP DUnadvise(DWORD cookie) override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** connections) override;

protected:
    // Draws the control, in its window or for a container. An exception counts as E_UNEXPECTED.
    virtual HRESULT OnDraw(const Canvas& canvas, const RECT& bounds);

    // In HIMETRIC.
    SIZEL& Extent() noexcept { return m_extent; }

    void SendOnViewChange();
    void SendOnDataChange();

private:
    HMETAFILE RecordMetafile();

    SIZEL m_extent{5080, 5080};
    ComPtr<IAdviseSink> m_viewSink;
    DWORD m_viewFlags = 0;
    ComPtr<IDataAdviseHolder> m_dataSinks;
};

} // namespace qv
