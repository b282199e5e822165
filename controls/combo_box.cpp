/*
 * Presents the system's combo box window as a COM control. What the user types or chooses arrives
 * in OnMessage as a notification and leaves as a change of Text and an event. Text and items live
 * in the child window, so reaching them without one fails. Shortcut keys go through
 * PreTranslateAccelerator, and their commands come back to OnMessage.
 */
#include "controls/classes.h"
#include "controls/item_list.h"
#include "controls/resources/resource.h"

namespace qv
{
namespace
{

// The edit field and the dropped list together.
constexpr LONG DroppedHeight = 200;

constexpr UINT SelectionSettled = WM_APP;

// In the order find, add, remove, clear. The search is for the whole text, so "Ann" does not find
// "Anna".
constexpr ItemMessages ComboItems{CB_FINDSTRINGEXACT, CB_ADDSTRING, CB_DELETESTRING, CB_RESETCONTENT};

constexpr PersistedProperty PropertyMap[] = {
    {L"Enabled", DISPID_ENABLED},     {L"FillColor", DISPID_FILLCOLOR}, {L"BackColor", DISPID_BACKCOLOR},
    {L"ForeColor", DISPID_FORECOLOR}, {L"Font", DISPID_FONT},           {L"Sorted", DISPID_QV_SORTED},
};

class CQvComboBox : public ItemList<IQvComboBox, ComboItems>
{
public:
    CQvComboBox() : ItemList(ControlClass{CLSID_CQvComboBox, DIID__IQvComboBoxEvents, PropertyMap}) {}

    STDMETHODIMP get_FillColor(OLE_COLOR* color) override { return CopyOut(color, FillColor); }
    STDMETHODIMP put_FillColor(OLE_COLOR color) override
    {
        return SetProperty(DISPID_FILLCOLOR, FillColor, color, IsColor);
    }

    STDMETHODIMP get_Text(BSTR* text) override
    {
        return CopyTextOut(text, [&] { return Bstr(RequireChild().Text()); });
    }
    STDMETHODIMP put_Text(BSTR text) override
    {
        // The sinks are told of the new text but not asked beforehand, so none can refuse it.
        return ChangeUnasked(DISPID_TEXT, [&] { Require(RequireChild().SetText(TextOf(text)), E_FAIL); });
    }

    STDMETHODIMP get__Default(BSTR* text) override { return get_Text(text); }
    STDMETHODIMP put__Default(BSTR text) override { return put_Text(text); }

private:
    ChildDescription DescribeChild() const override
    {
        constexpr DWORD style = WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_HASSTRINGS;
        // The identifier must be FieldId, or IsFieldNotification would recognise nothing the child
        // reports.
        return {.className = "ComboBox", .style = Sorted ? style | CBS_SORT : style, .id = FieldId};
    }

    void OnChildCreated() override
    {
        ItemList::OnChildCreated();
        // The limit belongs to the window, so each new child needs it again.
        Child().Send(CB_LIMITTEXT, NoTextLimit);
        m_keys.Load();
    }

    // The height of a combo box window includes its list: a control of 120 by 21 gives its child
    // 120 by 200.
    SIZE ChildSize(SIZE control) const override { return {control.cx, DroppedHeight}; }

    void TakeAmbientColors() override
    {
        // The container's colour goes to the uncovered part; BackColor, behind the text, keeps its
        // own.
        if (const auto color = AmbientColor(DISPID_AMBIENT_BACKCOLOR))
            put_FillColor(*color);
    }

    // What the closed combo box leaves uncovered.
    HRESULT OnDraw(const Canvas& canvas, const RECT& bounds) override
    {
        return SUCCEEDED(NoThrow([&] { canvas.Fill(bounds, FillColor); })) ? S_OK : E_FAIL;
    }

    Reply OnMessage(const Message& message) override
    {
        if (message.id == WM_ERASEBKGND)
            return TRUE;
        if (IsFieldNotification(message, CBN_EDITCHANGE))
            return OnUserChange(DISPID_TEXT, DISPID_QV_EDITCHANGE);
        if (IsFieldNotification(message, CBN_SELCHANGE))
        {
            // The edit field does not show the chosen item yet, and a handler will want to read it.
            Window().Post(SelectionSettled);
            return 0;
        }
        // The posted message is handled after the notification has returned, when the edit field
        // has caught up.
        if (message.id == SelectionSettled)
            return OnUserChange(DISPID_TEXT, DISPID_QV_SELECTIONCHANGE);
        // There is no undo here, but the key must not undo something of the container's either.
        if (message.id == WM_COMMAND && message.Command() == ID_UNDO)
            return 0;
        const Reply performed = m_keys.Perform(message, Child());
        return performed ? performed : ItemList::OnMessage(message);
    }

    std::optional<HRESULT> PreTranslateAccelerator(MSG& message) override
    {
        // Passes message.hwnd as the edit window, because in this style the focus is in an edit
        // window inside the combo box and not in Child() itself.
        return IsKeyFor(Child(), message) ? m_keys.Translate(message, message.hwnd, Window()) : std::nullopt;
    }

    OLE_COLOR FillColor = SystemColor(COLOR_BTNFACE);
    EditKeys m_keys{{IDR_COMBO_BOX_KEYS, ID_CUT, ID_COPY, ID_PASTE, ID_UNDO}};
};

} // namespace

const CreateFunction CreateQvComboBox = CreateInstance<CQvComboBox>;

} // namespace qv
