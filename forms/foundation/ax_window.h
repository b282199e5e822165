#pragma once

#include "platform/com/com_ptr.h"
#include "platform/site/host_interfaces.h"
#include "platform/window/window.h"

namespace qv
{

// A control with any of these in its misc status gets the focus neither by a click nor by Tab.
inline constexpr DWORD NeverFocused = OLEMISC_NOUIACTIVATE | OLEMISC_ACTSLIKELABEL | OLEMISC_INVISIBLEATRUNTIME;

struct FormColors
{
    OLE_COLOR back;
    OLE_COLOR fore;

    bool operator==(const FormColors&) const = default;
};

enum class ItemMode
{
    Design,
    Run
};

// The child window in which one item of a form lives. Creating it gives it an empty control site;
// destroying it closes and releases the control.
class CQvAxWindow final : public WindowObject
{
public:
    ~CQvAxWindow() override;

    // E_POINTER without an out pointer, E_FAIL when there is no control (no site), else the query's result.
    HRESULT QueryControl(REFIID iid, void** object) const noexcept;
    HRESULT QueryHost(REFIID iid, void** object) const noexcept;

    // Null when QueryControl fails.
    template <class Interface>
    ComPtr<Interface> Control() const noexcept
    {
        ComPtr<Interface> control;
        QueryControl(__uuidof(Interface), control.PutVoid());
        return control;
    }

    // The three below throw on failure.

    // Sets the site's ambient properties, then creates the control from its data, or as new without any.
    void CreateControl(REFCLSID classId, IStream* data, FormColors colors, ItemMode mode) const;
    void SetAmbientColors(FormColors colors) const;
    CLSID ControlClassId() const;

private:
    Reply OnMessage(const Message& message) override;
    void AttachSite();
    void ReleaseSite() noexcept;

    template <class Interface>
    ComPtr<Interface> Host() const;

    ComPtr<IUnknown> m_spHost;
    bool m_oleInitialised = false;
};

} // namespace qv
