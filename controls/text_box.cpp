/*
 * Wraps a multiline Edit window and keeps the text beyond the life of that window. While the child
 * holds the text, Text is refreshed from it on reading and on WM_DESTROY; without a child, Text
 * alone counts. m_childHasText tells which of the two to believe.
 */
#include "controls/classes.h"
#include "controls/field_control.h"
#include "controls/resources/resource.h"

namespace qv
{
namespace
{

constexpr PersistedProperty PropertyMap[] = {
    {L"Enabled", DISPID_ENABLED}, {L"BackColor", DISPID_BACKCOLOR}, {L"ForeColor", DISPID_FORECOLOR},
    {L"Font", DISPID_FONT},       {L"Text", DISPID_TEXT},
};

class CQvTextBox : public FieldControl<IQvTextBox>
{
public:
    CQvTextBox() : FieldControl(ControlClass{CLSID_CQvTextBox, DIID__IQvTextBoxEvents, PropertyMap}) {}

    STDMETHODIMP get_Text(BSTR* text) override
    {
        return CopyTextOut(text, [&] {
            TakeChildText();
            return Text;
        });
    }

    STDMETHODIMP put_Text(BSTR text) override
    {
        return ChangeUnasked(DISPID_TEXT, [&] {
            // The child comes first: if it refuses the text, neither Text nor the flag changes.
            Require(!Child() || Child().SetText(TextOf(text)), E_FAIL);
            m_childHasText = Child() != nullptr;
            Text = Bstr::CopyOf(text);
        });
    }

    STDMETHODIMP get__Default(BSTR* text) override { return get_Text(text); }
    STDMETHODIMP put__Default(BSTR text) override { return put_Text(text); }

private:
    ChildDescription DescribeChild() const override
    {
        return {"Edit", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE, FieldId};
    }

    void OnChildCreated() override
    {
        // Until put_Text has filled the new child, reading must give the kept Text: taking the
        // empty child's text in between would lose it.
        m_childHasText = false;
        Child().Send(EM_SETLIMITTEXT, NoTextLimit);
        FieldControl::OnChildCreated();
        RequireOk(put_Text(Text.Get()));
        m_keys.Load();
    }

    Reply OnChildMessage(const Message& message) override { return LeaveDialogKeys(message, Child()); }

    void TakeChildText()
    {
        if (Child() && m_childHasText)
            Text = Bstr(Child().Text());
    }

    Reply OnMessage(const Message& message) override
    {
        // The child still exists while its parent handles WM_DESTROY, so this is the last chance
        // to fetch what was typed.
        if (message.id == WM_DESTROY)
            TakeChildText();
        if (IsFieldNotification(message, EN_CHANGE))
            return OnUserChange(DISPID_TEXT, DISPID_QV_CHANGE);
        const Reply performed = m_keys.Perform(message, Child());
        // A message that m_keys answers does not reach the base class.
        return performed ? performed : FieldControl::OnMessage(message);
    }

    std::optional<HRESULT> PreTranslateAccelerator(MSG& message) override
    {
        if (!IsKeyFor(Child(), message))
            return std::nullopt;
        // Tab goes into the text instead of moving the focus on.
        return message.wParam == VK_TAB ? InsertTab(Child()) : m_keys.Translate(message, Child(), Window());
    }

    Bstr Text;
    // A new child is empty for a while, and the sinks that are told of other properties may read Text then.
    bool m_childHasText = false;
    EditKeys m_keys{{IDR_TEXT_BOX_KEYS, ID_CUT, ID_COPY, ID_PASTE, ID_UNDO}};
};

} // namespace

const CreateFunction CreateQvTextBox = CreateInstance<CQvTextBox>;

} // namespace qv
