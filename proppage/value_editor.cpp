#include "proppage/value_editor.h"

#include "proppage/list_drawing.h"

namespace qv
{

bool CValueEditor::Show(HWND owner, const RECT& rect, std::wstring_view text)
{
    return Run(owner, rect, 0, [&] {
        Require(m_edit.Window().SetText(text));
        // The field has reported that as a change, but it was not the user's.
        SetChoice(std::nullopt);
        Require(SetFocus(m_edit.Window()));
    });
}

Reply CValueEditor::OnMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_CREATE:
        CreateChild(m_edit, "EDIT", EditId, WS_VISIBLE | ES_AUTOHSCROLL);
        m_edit.Window().Send(WM_SETFONT, reinterpret_cast<WPARAM>(GuiFont()), TRUE);
        return 0;
    case WM_SIZE:
        m_edit.Window().Place(Window().ClientRect());
        return 0;
    case WM_COMMAND:
        if (message.Command() == EditId && message.Notification() == EN_CHANGE)
            SetChoice(m_edit.Window().Text());
        return 0;
    default:
        return Popup::OnMessage(message);
    }
}

} // namespace qv
