#include "controls/item_list.h"

#include "platform/window/code_page.h"

namespace qv
{
namespace
{

constexpr WPARAM FromTheStart = static_cast<WPARAM>(-1);

// Both kinds of window answer with an index or a count, and with a negative number for a failure.
LRESULT SendText(WindowRef list, UINT message, WPARAM index, BSTR text)
{
    return list.Send(message, index, ToAnsi(TextOf(text)).c_str());
}

} // namespace

WPARAM ItemMessages::IndexOf(WindowRef list, BSTR text) const
{
    const LRESULT index = SendText(list, find, FromTheStart, text);
    Require(index >= 0, E_FAIL);
    return index;
}

void ItemMessages::Add(WindowRef list, BSTR text) const
{
    Require(SendText(list, find, FromTheStart, text) < 0 && SendText(list, add, 0, text) >= 0, E_FAIL);
}

void ItemMessages::Remove(WindowRef list, BSTR text) const
{
    Require(list.Send(remove, IndexOf(list, text)) >= 0, E_FAIL);
}

} // namespace qv
