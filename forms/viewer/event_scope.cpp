#include "forms/viewer/event_scope.h"

#include "platform/com/object.h"
#include "platform/window/window.h"

namespace qv
{
namespace
{

thread_local EventScope* outermost;

// Has a window of its own, since the viewer and its windows may be gone by then.
class LateRelease : public Implements<IUnknown>, private WindowObject
{
public:
    explicit LateRelease(std::vector<ComPtr<IUnknown>> objects) : m_objects(std::move(objects)) {}

    void Schedule()
    {
        Require(Create({.parent = HWND_MESSAGE, .style = 0}));
        m_pending = Self();
        Window().Post(ReleaseMessage);
    }

private:
    static constexpr UINT ReleaseMessage = WM_USER;

    ComPtr<IUnknown> KeepAlive() noexcept override { return Self(); }

    Reply OnMessage(const Message& message) override
    {
        if (message.id != ReleaseMessage)
            return Unhandled;
        Destroy();
        m_pending = nullptr;
        return 0;
    }

    const std::vector<ComPtr<IUnknown>> m_objects;
    ComPtr<IUnknown> m_pending;
};

} // namespace

EventScope::EventScope() noexcept
{
    if (!outermost)
        outermost = this;
}

EventScope::~EventScope()
{
    if (outermost == this)
        outermost = nullptr;
    if (!m_survivors.empty())
        NoThrow([&] { MakeObject<LateRelease>(std::move(m_survivors))->Schedule(); });
}

void EventScope::Outlive(IUnknown* object) noexcept
{
    if (outermost && object)
        NoThrow([&] { outermost->m_survivors.emplace_back(object); });
}

} // namespace qv
