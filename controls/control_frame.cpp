/*
 * Carries out the steps that property changes and events have in common. A setter enters at
 * ChangeProperty, which asks the sinks and hands over to ChangeUnasked to make the change and
 * report it. What the user has already changed goes through OnUserChange instead.
 */
#include "controls/control_frame.h"

namespace qv
{

bool IsBoolean(LONG value) noexcept
{
    // VARIANT_TRUE is -1, so a plain 1 is refused.
    return value == VARIANT_FALSE || value == VARIANT_TRUE;
}

bool IsColor(OLE_COLOR value) noexcept
{
    return SUCCEEDED(NoThrow([&] { TranslateColor(value); }));
}

HRESULT CopyTextOut(BSTR* target, const std::function<Bstr()>& text) noexcept
{
    // Clears the target first, so that a getter that fails later leaves null behind.
    if (FAILED(CopyOut(target, nullptr)))
        return E_POINTER;
    return ComBoundary([&] { *target = text().Detach(); });
}

ControlFrame::ControlFrame(const ControlClass& description)
    : Control(description), m_events(*this, description.events, ConnectionPoint::Listed::First)
{}

HRESULT ControlFrame::SetClientSite(IOleClientSite* site)
{
    const ComPtr<IUnknown> self = Self();
    const HRESULT result = Control::SetClientSite(site);
    if (SUCCEEDED(result))
        TakeAmbientColors();
    return result;
}

HRESULT ControlFrame::ChangeProperty(DISPID property, const std::function<void()>& change) noexcept
{
    // The sinks may release the control while they are called; this reference keeps it alive until
    // the end.
    const ComPtr<IUnknown> self = Self();
    return ComBoundary([&] { return RequestEdit(property) ? ChangeUnasked(property, change) : S_FALSE; });
}

HRESULT ControlFrame::ChangeUnasked(DISPID property, const std::function<void()>& change) noexcept
{
    const ComPtr<IUnknown> self = Self();
    return ComBoundary([&] {
        change();
        PropertyChanged(property);
    });
}

LRESULT ControlFrame::OnUserChange(DISPID property, DISPID event)
{
    PropertyChanged(property);
    Raise(event);
    return 0;
}

std::vector<PersistedField> ControlFrame::PersistedFields()
{
    std::vector<PersistedField> fields = Control::PersistedFields();
    // These two go ahead of the fields that Control lists.
    fields.insert(fields.begin(), {{L"_reserved0", &_reserved0}, {L"_reserved1", &_reserved1}});
    return fields;
}

} // namespace qv
