#include "platform/window/subclass.h"

namespace qv
{
namespace
{

// The procedures that ours has replaced. An entry outlives its Subclass when someone else has
// subclassed the window since: ours then has to stay in the chain and pass everything on.
class ReplacedProcedures
{
public:
    WNDPROC Find(HWND window) noexcept
    {
        const std::lock_guard guard(m_lock);
        const auto entry = m_procedures.find(window);
        return entry == m_procedures.end() ? nullptr : entry->second;
    }

    void Replace(HWND window, WNDPROC ours)
    {
        const std::lock_guard guard(m_lock);
        if (const auto [entry, isNew] = m_procedures.try_emplace(window); isNew)
            entry->second = Exchange(window, ours);
    }

    void RestoreIfFirstInChain(HWND window, WNDPROC ours) noexcept
    {
        if (GetWindowLongPtrA(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(ours))
            return;
        Exchange(window, Find(window));
        Forget(window);
    }

    void Forget(HWND window) noexcept
    {
        const std::lock_guard guard(m_lock);
        m_procedures.erase(window);
    }

private:
    static WNDPROC Exchange(HWND window, WNDPROC procedure) noexcept
    {
        return reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    }

    SlimLock m_lock;
    std::unordered_map<HWND, WNDPROC> m_procedures;
};

TargetTable subclasses;
ReplacedProcedures replaced;

} // namespace

bool Subclass::Attach(HWND window) noexcept
{
    if (!IsWindow(window) || !subclasses.Attach(window, *this))
        return false;
    if (SUCCEEDED(NoThrow([&] { replaced.Replace(window, Procedure); })))
        return true;
    subclasses.Detach(window);
    return false;
}

void Subclass::Detach() noexcept
{
    if (const HWND window = Window())
    {
        subclasses.Detach(window);
        replaced.RestoreIfFirstInChain(window, Procedure);
    }
}

LRESULT Subclass::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    const WNDPROC next = replaced.Find(window);
    const LRESULT result = subclasses.Deliver(window, {id, wParam, lParam}, [&](Reply reply) {
        return reply ? *reply : CallWindowProcA(next, window, id, wParam, lParam);
    });
    if (id == WM_NCDESTROY)
        replaced.Forget(window);
    return result;
}

} // namespace qv
