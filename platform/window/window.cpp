#include "platform/window/window.h"

#include "platform/com/module.h"

namespace qv
{
namespace
{

constexpr char ClassName[] = "QvWindow";

TargetTable windows;

void RegisterClassOnce(WNDPROC procedure) noexcept
{
    [[maybe_unused]] static const bool registered = [&] {
        WNDCLASSA description{};
        description.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
        description.lpfnWndProc = procedure;
        description.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        description.lpszClassName = ClassName;
        return Module::RegisterWindowClass(description);
    }();
}

} // namespace

WindowRef CreatePlainWindow(const char* className, const WindowOptions& options, void* parameter) noexcept
{
    const RECT& rect = options.rect;
    return CreateWindowExA(options.exStyle, className, options.name, options.style, rect.left, rect.top, Width(rect),
                           Height(rect), options.parent, reinterpret_cast<HMENU>(UINT_PTR{options.id}),
                           Module::Instance(), parameter);
}

WindowObject::~WindowObject()
{
    if (const HWND window = Window())
    {
        windows.Detach(window);
        if (!m_destroying)
            DestroyWindow(window);
    }
}

bool WindowObject::Create(const WindowOptions& options) noexcept
{
    RegisterClassOnce(Procedure);
    return !Window() && CreatePlainWindow(ClassName, options, this);
}

void WindowObject::Destroy() noexcept
{
    if (Window() && !std::exchange(m_destroying, true))
        DestroyWindow(Window());
}

LRESULT WindowObject::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    const Message message{id, wParam, lParam};
    if (id == WM_NCCREATE)
    {
        auto& object = *static_cast<WindowObject*>(message.Data<CREATESTRUCTA>().lpCreateParams);
        object.m_destroying = false;
        if (!windows.Attach(window, object))
            return FALSE;
    }
    else if (id == WM_DESTROY)
    {
        if (auto* const object = static_cast<WindowObject*>(windows.Find(window)))
            object->m_destroying = true;
    }
    return windows.Deliver(window, message,
                           [&](Reply reply) { return reply ? *reply : DefWindowProcA(window, id, wParam, lParam); });
}

} // namespace qv
