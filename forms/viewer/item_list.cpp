#include "forms/viewer/item_list.h"

#include "forms/viewer/event_scope.h"

#include <algorithm>

namespace qv::AxFormViewer
{

CItemInfo::CItemInfo(const CFormItemRecord& record, IStream* data, HWND form, FormColors colors)
    : m_name(record.name), m_tag(record.tag)
{
    // The window would add this style by itself, at a cost that counts on a large form. It is made at
    // the item's place, so that the control is activated at its size: moving and sizing every active
    // control afterwards took a sixth of a load.
    Require(m_host.Create({.parent = form, .rect = record.rect, .exStyle = WS_EX_CONTROLPARENT}));
    m_host.CreateControl(record.classId, data, colors, ItemMode::Run);
    if (MiscStatus() & OLEMISC_INVISIBLEATRUNTIME)
        m_host.Window().Show(false);

    m_dispatch = m_host.Control<IDispatch>();
    Require(m_dispatch);
}

CItemInfo::~CItemInfo()
{
    EventScope::Outlive(m_dispatch.Get());
}

DWORD CItemInfo::MiscStatus() const
{
    const auto object = m_host.Control<IOleObject>();
    DWORD status = 0;
    Require(object && SUCCEEDED(object->GetMiscStatus(DVASPECT_CONTENT, &status)));
    return status;
}

void ItemList::CreateAnchor(HWND form)
{
    m_anchor = CreatePlainWindow("STATIC", {.parent = form, .name = "ItemRootWindow", .style = WS_CHILD | WS_DISABLED});
    Require(m_anchor);
}

template <class Predicate>
std::optional<size_t> ItemList::IndexWhere(Predicate matches) const
{
    const auto found = std::ranges::find_if(m_items, [&](const auto& item) { return matches(*item); });
    return found == m_items.end() ? std::nullopt : std::optional<size_t>(found - m_items.begin());
}

std::optional<size_t> ItemList::IndexOf(const IDispatch* item) const
{
    return IndexWhere([&](const CItemInfo& each) { return each.Dispatch() == item; });
}

std::optional<size_t> ItemList::IndexOfFocused() const
{
    return IndexWhere([](const CItemInfo& each) { return each.Host().Window().ContainsFocus(); });
}

std::vector<ComPtr<IDispatch>> ItemList::Controls() const
{
    std::vector<ComPtr<IDispatch>> controls;
    for (const auto& item : m_items)
        controls.emplace_back(item->Dispatch());
    return controls;
}

void ItemList::DeleteFirst()
{
    // Closing the control may raise events, whose handlers must find the list whole.
    const std::unique_ptr<CItemInfo> item = std::move(m_items.front());
    m_items.pop_front();
}

void ItemList::StackWindows() const
{
    for (size_t index = Count(); index-- > 0;)
        PlaceInStack(index, {}, SWP_NOMOVE | SWP_NOSIZE);
}

void ItemList::Move(size_t from, size_t to, const RECT& rect)
{
    for (; from < to; ++from)
        std::swap(m_items[from], m_items[from + 1]);
    for (; from > to; --from)
        std::swap(m_items[from], m_items[from - 1]);
    PlaceInStack(to, rect, SWP_NOCOPYBITS);
}

void ItemList::PlaceInStack(size_t index, const RECT& rect, UINT flags) const
{
    const WindowRef above = index + 1 < Count() ? m_items[index + 1]->Host().Window() : m_anchor;
    SetWindowPos(m_items[index]->Host().Window(), above, rect.left, rect.top, Width(rect), Height(rect),
                 flags | SWP_NOACTIVATE);
}

} // namespace qv::AxFormViewer
