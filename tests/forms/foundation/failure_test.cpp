/*
 * Checks how failures become result codes at a COM boundary and when an owner frees its resource.
 * Free appends the resource's name to the string freed, so the string shows both which resources
 * were freed and in what order.
 */
#include "forms/foundation/hresult.h"
#include "forms/foundation/owned_ptr.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace qv::test
{
namespace
{

TEST(ComBoundary, PassesOnOnlyTheCodeOfACHResult)
{
    EXPECT_EQ(ComBoundary([] {}), S_OK);
    EXPECT_EQ(ComBoundary([] { return S_FALSE; }), S_FALSE);
    EXPECT_EQ(ComBoundary([] { throw CHResult(E_INVALIDARG); }), E_INVALIDARG);
    EXPECT_EQ(ComBoundary([] { throw std::bad_alloc(); }), E_UNEXPECTED);
    EXPECT_EQ(ComBoundary([] { RequireOk(E_ACCESSDENIED); }), E_UNEXPECTED);
    // FailingWith puts its own code in place of the failure inside it. Without it, as in the line
    // before, the code of RequireOk is lost and E_UNEXPECTED comes out.
    EXPECT_EQ(ComBoundary([] { FailingWith(E_FAIL, [] { RequireOk(E_ACCESSDENIED); }); }), E_FAIL);
}

std::string freed;

void Free(const char* name)
{
    freed += name;
}

TEST(OwnedPtr, FreesEachResourceOnceAndOnlyWhileItOwnsIt)
{
    using Owner = COwnedPtr<const char*, Free>;
    const char* const shared = "s";
    {
        Owner released("r");
        released.release();
        EXPECT_STREQ(released.get(), "r");

        Owner target("b");
        target = Owner("a");
        EXPECT_EQ(freed, "b");

        Owner first(shared);
        // Both owners hold the same pointer, so freeing the old value would leave first with a
        // dead one. Moving an owner onto itself must not free either.
        first = Owner(shared);
        Owner& same = first;
        first = std::move(same);
        EXPECT_EQ(freed, "b");
    }
    // Locals are destroyed in reverse: first frees s, then target frees a, and released owns
    // nothing.
    EXPECT_EQ(freed, "bsa");
}

} // namespace
} // namespace qv::test
