#pragma once

#include "forms/script/line_store.h"
#include "platform/control/control.h"
#include "platform/control/edit_child.h"
#include "platform/window/subclass.h"

namespace qv::AxSimpleScriptEditor
{

// Shows a script as plain text, in an edit window that fills the control. The text lives only there:
// it is not saved with the control and goes when the control is deactivated.
class CSimpleScriptEditor : public Implements<Control, Dual<ISimpleScriptEditor>, LineStore>
{
public:
    CSimpleScriptEditor();
    HRESULT FinalConstruct();

    STDMETHODIMP About() override;
    STDMETHODIMP Cut() override { return SendToEdit(WM_CUT); }
    STDMETHODIMP Copy() override { return SendToEdit(WM_COPY); }
    STDMETHODIMP Paste() override { return SendToEdit(WM_PASTE); }
    STDMETHODIMP Undo() override { return SendToEdit(WM_UNDO); }
    STDMETHODIMP RefreshModifiedState() override;
    STDMETHODIMP get_Modified(VARIANT_BOOL* modified) override { return CopyOut(modified, ToVariantBool(Modified)); }
    STDMETHODIMP put_Modified(VARIANT_BOOL modified) override;
    STDMETHODIMP put_BorderVisible(VARIANT_BOOL visible) override;
    STDMETHODIMP get_BorderVisible(VARIANT_BOOL* visible) override { return CopyOut(visible, BorderVisible); }
    STDMETHODIMP put_BackColor(OLE_COLOR color) override;
    STDMETHODIMP get_BackColor(OLE_COLOR* color) override { return CopyOut(color, BackColor); }
    STDMETHODIMP put_ForeColor(OLE_COLOR color) override;
    STDMETHODIMP get_ForeColor(OLE_COLOR* color) override { return CopyOut(color, ForeColor); }
    STDMETHODIMP putref_Font(IFontDisp* font) override;
    STDMETHODIMP put_Font(IFontDisp* font) override;
    STDMETHODIMP get_Font(IFontDisp** font) override { return Font.CopyTo(font); }

    STDMETHODIMP OnAmbientPropertyChange(DISPID property) override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;

private:
    WindowRef EditWindow() const noexcept override { return EditControl.Window(); }
    HRESULT OnDraw(const Canvas& canvas, const RECT& bounds) override;
    std::optional<HRESULT> PreTranslateAccelerator(MSG& message) override;
    Reply OnMessage(const Message& message) override;

    LRESULT OnCreate();
    Reply OnCommand(const Message& message);

    HRESULT SendToEdit(UINT message) const noexcept;
    void SetModified(bool modified);
    void ApplyFont(IFontDisp* font) const;

    ChildWindow EditControl{static_cast<ISimpleScriptEditor*>(this),
                            [this](const Message& message) { return LeaveDialogKeys(message, EditWindow()); }};
    EditKeys Accelerators;
    bool Modified = false;
    VARIANT_BOOL BorderVisible = VARIANT_TRUE;
    OLE_COLOR BackColor = SystemColor(COLOR_WINDOW);
    OLE_COLOR ForeColor = SystemColor(COLOR_WINDOWTEXT);
    ComPtr<IFontDisp> Font;
    Brush BackBrush;
    EventSource m_events{*this, DIID__ISimpleScriptEditorEvents};
};

} // namespace qv::AxSimpleScriptEditor
