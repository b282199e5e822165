/*
 * Tests the way from an object to its coclass, on to the coclass's default event interface, and
 * from there to event names and parameters.
 */
#include "forms/foundation/type_info.h"

#include "tests/support/container.h"

#include "qv_fixture.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

TEST(TypeInfo, FindsTheEventsOfTheFirstCoClassWithTheObjectsInterface)
{
    const auto coclass = GetCoClassTypeInfo(CreateObject<IDispatch>(CLSID_LabelFixture).Get());
    // The object is a LabelFixture, but the search goes by its interface, which Fixture shares and
    // which stands first in the library.
    EXPECT_EQ(CTypeAttrHolder(coclass.Get())->guid, CLSID_Fixture);

    const auto events = GetDefaultSourceTypeInfo(coclass.Get());
    EXPECT_EQ(EnumEventNames::GetEventName(0, events.Get()), L"Click");
    EXPECT_EQ(EnumEventNames::GetEventParameters(0, events.Get()), L"");
    EXPECT_EQ(EnumEventNames::GetEventName(2, events.Get()), L"Ping");
    EXPECT_EQ(EnumEventNames::GetEventParameters(2, events.Get()), L"Number,Text");
    EXPECT_THROW(EnumEventNames::GetEventName(3, events.Get()), std::exception);
    // An event interface is not a coclass and so has no source of its own.
    EXPECT_THROW(GetDefaultSourceTypeInfo(events.Get()), std::exception);
}

TEST(TypeInfo, ThrowsForAnObjectWithoutEvents)
{
    EXPECT_THROW(GetCoClassTypeInfo(nullptr), std::exception);
    const auto dictionary = CreateObject<IDispatch>(ClassIdOf(L"Scripting.Dictionary"));
    const auto coclass = GetCoClassTypeInfo(dictionary.Get());
    // The dictionary does have a coclass; it is the event interface that is missing.
    EXPECT_THROW(GetDefaultSourceTypeInfo(coclass.Get()), std::exception);
}

} // namespace
} // namespace qv::test
