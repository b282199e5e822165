/*
 * Registers a made-up class under different markings and counts how often the list of control
 * classes names it. Each case is removed again before the next one, so no marking carries over.
 */
#include "platform/compat/control_classes.h"

#include "platform/com/registrar.h"
#include "platform/com/values.h"

#include "qv_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv::test
{
namespace
{

TEST(ControlClasses, ListsAControlOnceHoweverItIsMarked)
{
    constexpr CLSID id{0x3F7A1CF0, 0x62B8, 0x4E0D, {0xA4, 0xC9, 0xD8, 0x5E, 0x17, 0xF3, 0xB0, 0x26}};
    const std::wstring category = L" 'Implemented Categories' { '{40FC6ED4-2438-11CF-A3DB-080036F12502}' } ";
    const std::wstring demanding = L" 'Required Categories' { '{0DE86A50-2BAA-11CF-A229-00AA003D7352}' } ";
    // The "Control" key and the implemented category each suffice, and both together still count
    // once. "Insertable" alone does not make a control, and a required category rules one out even
    // with the "Control" key.
    const std::pair<std::wstring, int> cases[] = {
        {L"Control", 1}, {category, 1}, {L"Control" + category, 1}, {L"Insertable", 0}, {L"Control" + demanding, 0}};

    for (const auto& [keys, times] : cases)
    {
        const std::wstring script = L"HKCR { NoRemove CLSID { ForceRemove %CLSID% { " + keys + L" } } }";
        const Replacements replacements{{L"CLSID", GuidText(id)}};
        ASSERT_EQ(RunRegistryScript(script, replacements, Registration::Add), S_OK);
        EXPECT_EQ(std::ranges::count(ControlClasses(), id), times) << keys;
        ASSERT_EQ(RunRegistryScript(script, replacements, Registration::Remove), S_OK);
    }
    // Relies on the fixture control being registered on this machine.
    EXPECT_EQ(std::ranges::count(ControlClasses(), CLSID_Fixture), 1);
}

} // namespace
} // namespace qv::test
