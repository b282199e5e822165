/*
 * Makes sure that the script control runs VBScript, keeps added code for a later Eval, and offers
 * the details of an error after a failed AddCode.
 */
#include "forms/foundation/script_control.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

TEST(ScriptControl, RunsVBScriptAndSaysWhereItFails)
{
    const auto control = CreateScriptControl();
    ASSERT_EQ(control->AddCode(Bstr(L"Const answer = 42").Get()), S_OK);
    Variant value;
    ASSERT_EQ(control->Eval(Bstr(L"answer").Get(), value.Put()), S_OK);
    EXPECT_EQ(value.As(VT_I4).lVal, 42);

    EXPECT_TRUE(FAILED(control->AddCode(Bstr(L"Dim a\r\nDim b\r\nIf Then\r\n").Get())));
    ComPtr<IScriptError> error;
    ASSERT_EQ(control->get_Error(error.Put()), S_OK);
    EXPECT_TRUE(Query<IScriptError>(error));
    LONG line = 0;
    error->get_Line(&line);
    EXPECT_EQ(line, 3);
}

} // namespace
} // namespace qv::test
