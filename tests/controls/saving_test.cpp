#include "platform/com/stream.h"
#include "tests/controls/placed.h"

namespace qv::test
{
namespace
{

// A stream on a medium with room for so many bytes. A write that does not fit stores what does and
// fails as a full disk does; one that is refused altogether fails with the code it is given.
class LimitedStream : public BareStream
{
public:
    LimitedStream(ULONG room, HRESULT failure) : m_room(room), m_failure(failure) {}

    STDMETHODIMP Write(const void* buffer, ULONG size, ULONG* written) override
    {
        const ULONG taken = m_failure == STG_E_MEDIUMFULL ? std::min(size, m_room) : 0;
        m_room -= taken;
        const HRESULT result = m_bytes->Write(buffer, taken, written);
        return FAILED(result) || taken == size ? result : m_failure;
    }

    STDMETHODIMP Stat(STATSTG* status, DWORD flags) override { return m_bytes->Stat(status, flags); }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return m_failure; }
    STDMETHODIMP Commit(DWORD) override { return S_OK; }

private:
    ULONG m_room;
    const HRESULT m_failure;
};

TEST(Saving, AStreamThatFailsFailsTheSaveWithItsOwnCode)
{
    struct Kind
    {
        const CLSID& id;
        // A change that leaves it with something to save.
        const wchar_t* property;
        Variant value;
    };
    const Kind kinds[] = {
        {CLSID_CQvButton, L"Enabled", false},        {CLSID_CQvCheckBox, L"Enabled", false},
        {CLSID_CQvRadioButton, L"Enabled", false},   {CLSID_CQvComboBox, L"Enabled", false},
        {CLSID_CQvListBox, L"Enabled", false},       {CLSID_CQvTextBox, L"Enabled", false},
        {CLSID_CQvHorzScrollBar, L"Enabled", false}, {CLSID_CQvVertScrollBar, L"Enabled", false},
        {CLSID_CQvLabel, L"Text", L"Saved"},         {CLSID_CQvPicture, L"SizeToFit", true},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(GuidText(kind.id));
        const auto control = CreateObject<IPersistStreamInit>(kind.id);
        ASSERT_EQ(Put(RequireInterface<IDispatch>(control).Get(), kind.property, kind.value), S_OK);
        const std::string saved = SavedBytes(control.Get());
        const auto size = static_cast<ULONG>(saved.size());

        struct Case
        {
            ULONG room;
            HRESULT failure;
        };
        for (const Case& each : {Case{0, STG_E_MEDIUMFULL}, Case{1, STG_E_MEDIUMFULL}, Case{size - 1, STG_E_MEDIUMFULL},
                                 Case{size, STG_E_ACCESSDENIED}})
        {
            SCOPED_TRACE(testing::Message() << "room for " << each.room << " bytes");
            const auto stream = MakeObject<LimitedStream>(each.room, each.failure);
            EXPECT_EQ(control->Save(stream.Get(), TRUE), each.failure);
            // What failed to be saved is still to save.
            EXPECT_EQ(control->IsDirty(), S_OK);
        }

        const auto roomy = MakeObject<LimitedStream>(size, STG_E_MEDIUMFULL);
        EXPECT_EQ(control->Save(roomy.Get(), TRUE), S_OK);
        EXPECT_EQ(roomy->Bytes(), saved);
        EXPECT_EQ(control->IsDirty(), S_FALSE);
    }
}

} // namespace
} // namespace qv::test
