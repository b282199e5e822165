/*
 * Tests registration at two levels: the whole DLL through regsvr32, and single scripts run
 * directly. Both write to the real registry and read the results back from it. The scripts
 * therefore use keys of their own, and the DLL test ends by registering the ordinary build again.
 */
#include "platform/com/registrar.h"
#include "platform/com/values.h"
#include "tests/support/system.h"

#include "qv_fixture.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

DWORD RegSvr32(const std::wstring& options, const std::wstring& path)
{
    // The /s option suppresses message boxes, which would hold up a test run, so the exit code is
    // the one sign of failure.
    return RunProgram(L"regsvr32 /s " + options + L" \"" + path + L'"');
}

TEST(Registration, WorksFromAFolderWithABlankAndAnApostrophe)
{
    // Scripts put text between apostrophes and replacements between percent signs, and command
    // lines split at blanks. A path with all three shows whether each is handled.
    const TempFolder folder(L"Anne's 100% folder");
    const std::wstring path = folder / L"QvFixture.dll";
    const std::wstring classKey = L"CLSID\\" + GuidText(CLSID_Fixture);
    const std::wstring libraryKey = L"TypeLib\\" + GuidText(LIBID_QvFixtureLib) + L"\\1.0\\0\\" + TypeLibrarySystem;
    ASSERT_TRUE(CopyFileW(BinaryPath(L"QvFixture.dll").c_str(), path.c_str(), FALSE));

    EXPECT_EQ(RegSvr32(L"", path), 0U);
    EXPECT_EQ(RegistryText(classKey + L"\\InprocServer32"), path);
    EXPECT_EQ(RegistryText(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    EXPECT_EQ(RegistryText(classKey + L"\\MiscStatus\\1"), L"131473");
    EXPECT_EQ(RegistryText(L"QvFixture.Fixture\\CurVer"), L"QvFixture.Fixture.1");
    EXPECT_EQ(RegistryText(libraryKey), path);

    EXPECT_EQ(RegSvr32(L"/u", path), 0U);
    // Unregistering once more finds nothing left to remove and must still succeed.
    EXPECT_EQ(RegSvr32(L"/u", path), 0U);
    for (const std::wstring& key : {classKey, libraryKey, std::wstring(L"QvFixture.Fixture.1")})
        EXPECT_EQ(RegistryText(key), std::nullopt) << key;
    // The root that all classes share must survive the removal.
    EXPECT_TRUE(RegistryText(L"CLSID"));

    // The steps above took away the registration that other tests need to create the fixture
    // control.
    ASSERT_EQ(RegSvr32(L"", BinaryPath(L"QvFixture.dll")), 0U);
}

TEST(Registrar, KeepsWhatOthersHaveAddedExceptUnderForceRemove)
{
    const auto run = [](std::wstring_view script, Registration action) {
        return RunRegistryScript(script, {}, action);
    };
    constexpr auto ours = L"HKCR { QvTest.Plain { Ours } ForceRemove QvTest.Forced { Ours } }";
    constexpr auto theirs = L"HKCR { QvTest.Plain { Theirs } QvTest.Forced { Theirs } }";
    ASSERT_EQ(run(ours, Registration::Add), S_OK);
    ASSERT_EQ(run(theirs, Registration::Add), S_OK);

    // Removes "Ours" from both keys. The plain key stays because it still holds "Theirs", while
    // the forced one goes with everything in it.
    ASSERT_EQ(run(ours, Registration::Remove), S_OK);
    EXPECT_FALSE(RegistryText(L"QvTest.Plain\\Ours"));
    EXPECT_TRUE(RegistryText(L"QvTest.Plain\\Theirs"));
    EXPECT_FALSE(RegistryText(L"QvTest.Forced"));

    ASSERT_EQ(run(theirs, Registration::Remove), S_OK);
    // With the last subkey gone, the plain key is empty and is removed as well.
    EXPECT_FALSE(RegistryText(L"QvTest.Plain"));
}

TEST(Registrar, WritesNothingOfAMalformedScript)
{
    // The faults are a block left open, a string left open, an unknown replacement, a value
    // without content and an empty key name.
    for (const auto script : {L"HKCR { QvTest.Bad", L"HKCR { QvTest.Bad = s 'open }", L"HKCR { QvTest.Bad %Unknown% }",
                              L"HKCR { QvTest.Bad val Name }", L"HKCR { QvTest.Bad '' }"})
    {
        EXPECT_EQ(RunRegistryScript(script, {}, Registration::Add), DISP_E_EXCEPTION) << script;
        // The key's name comes before the fault in each script, so writing while still parsing
        // would leave it behind.
        EXPECT_FALSE(RegistryText(L"QvTest.Bad"));
    }
}

} // namespace
} // namespace qv::test
