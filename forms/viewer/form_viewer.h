#pragma once

#include "forms/viewer/form_runner.h"
#include "platform/control/control.h"

namespace qv::AxFormViewer
{

// The control that runs a form: the COM face of a FormRunner, and the scrolling frame round its window.
class CFormViewer : public Implements<Control, Dual<IFormViewer2, IFormViewer>>
{
public:
    CFormViewer();
    HRESULT FinalConstruct();

    STDMETHODIMP About() override;
    STDMETHODIMP LoadFromFile(BSTR fileName) override;
    STDMETHODIMP Unload() override;
    STDMETHODIMP Expose(BSTR name, IDispatch* object) override;
    STDMETHODIMP get_Form(IViewableForm** form) override;
    STDMETHODIMP get_BorderVisible(VARIANT_BOOL* visible) override { return CopyOut(visible, m_borderVisible); }
    STDMETHODIMP put_BorderVisible(VARIANT_BOOL visible) override;
    STDMETHODIMP get_BackColor(OLE_COLOR* color) override { return CopyOut(color, m_backColor); }
    STDMETHODIMP put_BackColor(OLE_COLOR color) override;

    STDMETHODIMP GetItemDetails(IDispatch* item, IFormViewerItemDetails** details) override;
    STDMETHODIMP GetItemClassId(IDispatch* item, BSTR* classId) override;
    STDMETHODIMP GetItemName(IDispatch* item, BSTR* name) override;
    STDMETHODIMP GetItemTag(IDispatch* item, BSTR* tag) override;
    STDMETHODIMP GetItemPosition(IDispatch* item, LONG* left, LONG* top, LONG* width, LONG* height,
                                 LONG* tabNumber) override;
    STDMETHODIMP SetItemPosition(IDispatch* item, LONG left, LONG top, LONG width, LONG height,
                                 LONG tabNumber) override;
    STDMETHODIMP get_Items(IFormViewerItemCollection** items) override;

private:
    template <class Body>
    HRESULT WindowMethod(Body&& body);
    template <class Body>
    HRESULT ReportOnItem(IDispatch* item, bool hasOutPointers, Body&& body);
    size_t IndexOfShown(IDispatch* item);
    ItemList& Items() noexcept { return m_runner->Items(); }

    Reply OnMessage(const Message& message) override;
    HRESULT OnDraw(const Canvas& canvas, const RECT& bounds) override;
    std::optional<HRESULT> PreTranslateAccelerator(MSG& message) override;
    void LayOut();
    void Scroll(int bar, WPARAM request);

    // There from FinalConstruct on.
    std::optional<FormRunner> m_runner;
    VARIANT_BOOL m_borderVisible = VARIANT_TRUE;
    OLE_COLOR m_backColor = SystemColor(COLOR_BTNFACE);
};

} // namespace qv::AxFormViewer
