/*
 * Covers the names under which objects are exposed to the form's script, and the check of the
 * script text. IsValid puts the text into the script control and has the editor validate it, while
 * the event spy records what the host hears about errors. An error event arrives while
 * ValidateScript is still running, so a handler in events.react sees the state in the middle of
 * the call and may even destroy the editor.
 */
#include "tests/forms/editor/editor_fixture.h"

namespace qv::test
{
namespace
{

class EditorScripting : public EditorFixture
{
protected:
    bool IsValid(const wchar_t* text) const
    {
        RequireOk(script->put_Text(Bstr(text).Get()));
        // 1 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a result that was never written
        // is noticed.
        VARIANT_BOOL valid = 1;
        EXPECT_EQ(editor->ValidateScript(&valid), S_OK);
        EXPECT_NE(valid, 1);
        return valid == VARIANT_TRUE;
    }
};

TEST_F(EditorScripting, ExposeTakesOnlyAValidNameThatNothingElseHas)
{
    const auto expose = [&](std::wstring_view name, IDispatch* object) {
        return editor->Expose(Bstr(name).Get(), object);
    };
    const auto object = CreateObject<IDispatch>(CLSID_Fixture);
    Load({.items = {{L"Item", CLSID_Fixture, {8, 8, 48, 48}}}});

    EXPECT_EQ(expose(L"FixtureClass1", nullptr), E_POINTER);
    // The 22 characters include a null after the 13th, and the name ends there. That is why
    // fixtureclass1 is refused below and the inserted item becomes FixtureClass2.
    EXPECT_EQ(expose({L"FixtureClass1\0 cut off", 22}, object.Get()), S_OK);
    // The object is null here too, yet the result is E_INVALIDARG: the name is judged before the
    // object.
    for (const wchar_t* name : {L"", L"1st", L"a b", L"ITEM", L"form", L"fixtureclass1"})
        EXPECT_EQ(expose(name, nullptr), E_INVALIDARG) << name;

    Insert({64, 8, 104, 48});
    EXPECT_EQ(SavedNames(), (Names{L"Item", L"FixtureClass2"}));
    container.Deactivate();
    EXPECT_EQ(expose(L"Late", object.Get()), E_FAIL);
}

TEST_F(EditorScripting, EachCheckOfASoundScriptStartsAfresh)
{
    // The constant a is declared twice over these texts, which would clash if an earlier check
    // left its declarations behind.
    for (const wchar_t* text : {L"", L"Const a = 1\r\nSub Form_Load()\r\nEnd Sub", L"Const a = 1"})
        EXPECT_TRUE(IsValid(text)) << text;
    EXPECT_EQ(events.Take(), Log{});
}

TEST_F(EditorScripting, AnErrorIsShownInTheScriptEditorAndThenReported)
{
    const WindowRef scriptEdit = FindDescendant(scriptContainer.ControlWindow(), "Edit");
    events.react = [&](const std::string&) {
        // With -1, EM_LINEFROMCHAR gives the line of the caret, counted from 0, so 2 is the line
        // with the faulty If. The caret must be there before the event is raised.
        EXPECT_EQ(scriptEdit.Send(EM_LINEFROMCHAR, -1), 2);
        return S_OK;
    };
    EXPECT_FALSE(IsValid(L"Dim a\r\nDim b\r\nIf Then\r\nDim c"));
    EXPECT_EQ(events.Take().size(), 1U);

    // One that the script raises itself, so that all three arguments are known.
    EXPECT_FALSE(IsValid(L"Dim a\r\nDim b\r\nErr.Raise vbObjectError, \"Here\", \"Went wrong\""));
    // vbObjectError is &H80040000, which is -2147221504 as a signed number.
    EXPECT_EQ(events.Take(), Log{"EditScriptError(Here, -2147221504, Went wrong)"});
}

TEST_F(EditorScripting, TheCheckNeedsAScriptEditorAndAWindow)
{
    VARIANT_BOOL valid = 1;
    EXPECT_EQ(editor->ValidateScript(nullptr), E_POINTER);
    ASSERT_EQ(script->put_Editor(nullptr), S_OK);
    EXPECT_EQ(editor->ValidateScript(&valid), E_UNEXPECTED);
    container.Deactivate();
    // The script editor is still unset, but the missing window is reported first. None of the
    // failures writes to valid.
    EXPECT_EQ(editor->ValidateScript(&valid), E_FAIL);
    EXPECT_EQ(valid, 1);
}

TEST_F(EditorScripting, TheHostMayDestroyTheEditorOnHearingOfAnError)
{
    // The editor goes away inside its own call, which must still return S_OK and deliver its
    // result to IsValid.
    events.react = [&](const std::string&) {
        DestroyEditor();
        return S_OK;
    };
    EXPECT_FALSE(IsValid(L"If Then"));
    EXPECT_TRUE(IsEditorGone());
}

} // namespace
} // namespace qv::test
