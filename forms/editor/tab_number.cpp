/*
 * Sizes, places and paints a small child window that shows a number.
 */
#include "forms/editor/tab_number.h"

namespace qv
{
namespace
{

constexpr LONG Padding = 8;

} // namespace

bool CTabNumber::Create(HWND parent, HWND owner, LONG widestNumber)
{
    Owner = owner;
    // For 120 this measures "888", so the width depends on the count of digits and not on which
    // digits they are.
    const std::wstring widestDigits(std::to_wstring(widestNumber).size(), L'8');
    const SIZE text = ClientCanvas(nullptr).TextSize(widestDigits);
    // A disabled child gets no mouse input, so a click on the box goes to the parent window.
    if (!WindowObject::Create({.parent = parent,
                               .rect = {0, 0, text.cx + Padding, text.cy},
                               .name = "TabNumber",
                               .style = WS_CHILD | WS_VISIBLE | WS_DISABLED}))
        return false;
    UpdatePosition();
    return true;
}

void CTabNumber::UpdatePosition() const
{
    if (Window())
        Window().MoveTo(TopLeft(Owner.RectIn(GetParent(Window()))));
}

void CTabNumber::OnPaint(const Canvas& canvas) const
{
    const RECT box = Window().ClientRect();
    canvas.Fill(box);
    canvas.Text(std::to_string(Number), box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace qv
