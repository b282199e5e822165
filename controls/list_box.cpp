#include "controls/classes.h"
#include "controls/item_list.h"
#include "platform/window/code_page.h"

namespace qv
{
namespace
{

constexpr WPARAM NoItem = static_cast<WPARAM>(-1);

constexpr ItemMessages ListItems{LB_FINDSTRINGEXACT, LB_ADDSTRING, LB_DELETESTRING, LB_RESETCONTENT};

constexpr PersistedProperty PropertyMap[] = {
    {L"Enabled", DISPID_ENABLED}, {L"BackColor", DISPID_BACKCOLOR}, {L"ForeColor", DISPID_FORECOLOR},
    {L"Font", DISPID_FONT},       {L"Sorted", DISPID_QV_SORTED},
};

// Null when nothing is selected.
Bstr SelectedText(WindowRef list)
{
    const LRESULT index = list.Send(LB_GETCURSEL);
    if (index == LB_ERR)
        return {};
    const LRESULT room = list.Send(LB_GETTEXTLEN, index);
    Require(room != LB_ERR, E_FAIL);
    std::string text(room, '\0');
    const LRESULT length = list.Send(LB_GETTEXT, index, text.data());
    Require(length != LB_ERR, E_FAIL);
    return Bstr(ToWide(text.substr(0, length)));
}

class CQvListBox : public ItemList<IQvListBox, ListItems>
{
public:
    CQvListBox() : ItemList(ControlClass{CLSID_CQvListBox, DIID__IQvListBoxEvents, PropertyMap}) {}

    STDMETHODIMP get_Redraw(VARIANT_BOOL* redraw) override
    {
        return redraw && !Child() ? E_FAIL : CopyOut(redraw, Redraw);
    }

    STDMETHODIMP put_Redraw(VARIANT_BOOL redraw) override
    {
        return ChangeProperty(DISPID_QV_REDRAW, [&] {
            Require(IsBoolean(redraw), E_INVALIDARG);
            RequireChild().Send(WM_SETREDRAW, redraw != VARIANT_FALSE);
            if (redraw)
                Child().Invalidate(true);
            Redraw = redraw;
        });
    }

    STDMETHODIMP get_SelectedItem(BSTR* text) override
    {
        return CopyTextOut(text, [&] { return SelectedText(RequireChild()); });
    }

    STDMETHODIMP put_SelectedItem(BSTR text) override
    {
        return ChangeUnasked(DISPID_QV_SELECTEDITEM, [&] {
            const WindowRef list = RequireChild();
            // Clearing the selection is answered with LB_ERR although it works.
            if (TextOf(text).empty())
                list.Send(LB_SETCURSEL, NoItem);
            else
                Require(list.Send(LB_SETCURSEL, ListItems.IndexOf(list, text)) != LB_ERR, E_FAIL);
            MarkHeardSelection();
        });
    }

    STDMETHODIMP get__Default(BSTR* text) override { return get_SelectedItem(text); }
    STDMETHODIMP put__Default(BSTR text) override { return put_SelectedItem(text); }

private:
    ChildDescription DescribeChild() const override
    {
        constexpr DWORD style = WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | LBS_NOTIFY;
        return {"ListBox", Sorted ? style | LBS_SORT : style, WS_EX_CLIENTEDGE, FieldId};
    }

    Reply OnMessage(const Message& message) override
    {
        if (!IsFieldNotification(message, LBN_SELCHANGE))
            return ItemList::OnMessage(message);
        // A press made before the control was disabled is still reported when it ends.
        if (!Enabled)
            return 0;
        // Marked first: a handler that disables the control in the middle of a press keeps this one.
        MarkHeardSelection();
        return OnUserChange(DISPID_QV_SELECTEDITEM, DISPID_QV_CHANGE);
    }

    Reply OnChildMessage(const Message& message) override
    {
        // The press moves the selection at once, but the host hears of it only when the button comes up.
        if (message.id == WM_LBUTTONDOWN || message.id == WM_LBUTTONDBLCLK)
            MarkHeardSelection();
        return Unhandled;
    }

    void EndMouseMode() override
    {
        const bool pressed = Child() && GetCapture() == Child();
        ItemList::EndMouseMode();
        // A press cut off before it was reported leaves the selection as the host knows it.
        if (pressed)
            PutBackHeardSelection();
    }

    // The selection that the host last heard of is a mark in its item's data, which stays with the item
    // as others come and go around it, and goes with it. A new mark each time leaves the old ones meaning
    // nothing; items start without one (0).
    void MarkHeardSelection()
    {
        const LRESULT index = Child().Send(LB_GETCURSEL);
        ++m_heardMark;
        if (index != LB_ERR)
            Child().Send(LB_SETITEMDATA, index, static_cast<LPARAM>(m_heardMark));
    }

    void PutBackHeardSelection() const
    {
        const WindowRef list = Child();
        // Before the first mark the host has heard of no selection, and every item carries that 0.
        const LRESULT count = m_heardMark ? list.Send(LB_GETCOUNT) : 0;
        WPARAM heard = NoItem;
        for (LRESULT index = 0; index < count && heard == NoItem; ++index)
        {
            if (static_cast<ULONG_PTR>(list.Send(LB_GETITEMDATA, index)) == m_heardMark)
                heard = index;
        }
        list.Send(LB_SETCURSEL, heard);
    }

    std::optional<HRESULT> PreTranslateAccelerator(MSG& message) override
    {
        if (!IsKeyFor(Child(), message) || !IsNavigationKey(message.wParam))
            return std::nullopt;
        return KeepKey(Child(), message);
    }

    VARIANT_BOOL Redraw = VARIANT_TRUE;
    ULONG_PTR m_heardMark = 0;
};

} // namespace

const CreateFunction CreateQvListBox = CreateInstance<CQvListBox>;

} // namespace qv
