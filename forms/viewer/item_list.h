#pragma once

#include "forms/foundation/ax_window.h"
#include "forms/foundation/form_stream.h"

#include <deque>
#include <memory>

namespace qv::AxFormViewer
{

// One item of the running form. Deleting it destroys its window and closes its control.
class CItemInfo final
{
public:
    // Creates the control from its data, or as new without any, and places it. Throws on failure.
    CItemInfo(const CFormItemRecord& record, IStream* data, HWND form, FormColors colors);
    ~CItemInfo();

    const std::wstring& Name() const noexcept { return m_name; }
    const std::wstring& Tag() const noexcept { return m_tag; }
    const CQvAxWindow& Host() const noexcept { return m_host; }
    // The pointer by which hosts and scripts know the item.
    IDispatch* Dispatch() const noexcept { return m_dispatch.Get(); }

    // Throws when the control does not say.
    DWORD MiscStatus() const;

private:
    const std::wstring m_name;
    const std::wstring m_tag;
    ComPtr<IDispatch> m_dispatch;
    CQvAxWindow m_host;
};

// The items in tab order. Their windows are stacked in the reverse order, the last item on top.
class ItemList
{
public:
    // Creates the hidden window below which the items are stacked. Throws on failure.
    void CreateAnchor(HWND form);

    size_t Count() const noexcept { return m_items.size(); }
    const CItemInfo& operator[](size_t index) const { return *m_items[index]; }
    std::optional<size_t> IndexOf(const IDispatch* item) const;
    std::optional<size_t> IndexOfFocused() const;
    std::vector<ComPtr<IDispatch>> Controls() const;

    void Append(std::unique_ptr<CItemInfo> item) { m_items.push_back(std::move(item)); }
    void DeleteFirst();

    void StackWindows() const;
    // Gives an item another place in the list, and so in the stack, and another rectangle.
    void Move(size_t from, size_t to, const RECT& rect);

private:
    template <class Predicate>
    std::optional<size_t> IndexWhere(Predicate matches) const;
    void PlaceInStack(size_t index, const RECT& rect, UINT flags) const;

    std::deque<std::unique_ptr<CItemInfo>> m_items;
    WindowRef m_anchor;
};

} // namespace qv::AxFormViewer
