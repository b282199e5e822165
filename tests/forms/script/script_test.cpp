/*
 * Drives a script object that works on the text of an attached editor control. The fixture starts
 * from an editor that is already active in a window, creates the script object and attaches the
 * editor to it, so a test can change text through the script and look at the edit window, or the
 * reverse. The helpers wrap the COM calls and check their result codes. While a call works on the
 * editor the edit window is read-only, and several tests check that this lock is gone afterwards.
 */
#include "forms/script/script.h"
#include "tests/forms/script/placed_editor.h"
#include "tests/support/automation.h"
#include "tests/support/bytes.h"
#include "tests/support/spies.h"

#include <map>

namespace qv::test
{
namespace
{

// An argument that lives to the end of the call.
struct Arg : Bstr
{
    using Bstr::Bstr;
    operator BSTR() const { return Get(); }
};

class ScriptObject : public PlacedEditor
{
protected:
    // The editor comes from the base class and script from its own initializer, so both exist
    // before this body runs.
    ScriptObject() { script->put_Editor(editor.Get()); }

    void SetText(std::wstring_view text) const { EXPECT_EQ(script->put_Text(Arg(text)), S_OK); }

    std::wstring Text() const
    {
        Bstr text;
        EXPECT_EQ(script->get_Text(text.Put()), S_OK);
        // An empty text must arrive as an allocated empty string; a null BSTR fails here.
        EXPECT_TRUE(text.Get());
        return std::wstring(text.Text());
    }

    std::string Saved() const
    {
        const auto stream = MemoryStream();
        EXPECT_EQ(script->SaveToStream(stream.Get()), S_OK);
        return BytesOf(stream.Get());
    }

    HRESULT Load(std::string_view bytes) const { return script->LoadFromStream(StreamOf(bytes).Get(), 3); }

    bool IsHandled(const wchar_t* source, const wchar_t* event) const
    {
        // 1 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a call that succeeds without
        // writing its result is caught below.
        VARIANT_BOOL handled = 1;
        EXPECT_EQ(script->IsEventHandled(Arg(source), Arg(event), &handled), S_OK);
        EXPECT_TRUE(handled == VARIANT_TRUE || handled == VARIANT_FALSE);
        return handled;
    }

    // Calls every member that needs an editor, with good arguments.
    void ExpectEveryMemberGives(HRESULT expected) const
    {
        VARIANT_BOOL handled = VARIANT_FALSE;
        const Arg name(L"A");
        const std::map<std::string, HRESULT> results{
            {"AddEventHandler", script->AddEventHandler(name, name, nullptr)},
            {"AddEventHandlerEx", script->AddEventHandlerEx(name, name, nullptr, nullptr)},
            {"IsEventHandled", script->IsEventHandled(name, name, &handled)},
            {"EditEventHandler", script->EditEventHandler(name, name)},
            {"EditLine", script->EditLine(0)},
            {"Reset", script->Reset()},
            {"LoadFromStream", Load(Hex("00000000"))},
            {"SaveToStream", script->SaveToStream(MemoryStream().Get())},
            {"get Text", script->get_Text(Bstr().Put())},
            {"put Text", script->put_Text(name)},
        };
        for (const auto& [member, result] : results)
            EXPECT_EQ(result, expected) << member;
    }

    // Declared in the derived class, so it is released before the editor and the container of the
    // base class.
    ComPtr<IScript2> script = MakeObject<CScript>();
};

TEST_F(ScriptObject, AppendsHandlerBlocksAndRefusesOneThatExists)
{
    EXPECT_EQ(script->AddEventHandler(Arg(L"Button1"), Arg(L"Click"), nullptr), S_OK);
    EXPECT_EQ(script->AddEventHandlerEx(Arg(L"Form"), Arg(L"KeyUp"), Arg(L"Key,Shift"), Arg(L"x\r\ny")), S_OK);
    EXPECT_EQ(script->AddEventHandlerEx(Arg(L"A"), Arg(L"B"), nullptr, nullptr), S_OK);
    EXPECT_EQ(script->AddEventHandler(Arg(L"Form"), Arg(L"KeyUp"), nullptr), E_FAIL);
    // A call adds a line break and then a block that itself begins and ends with one, hence the
    // two breaks before the first marker and the three between blocks. A null parameter list
    // leaves two spaces between the parentheses. The refused call has added nothing.
    EXPECT_EQ(Text(), L"\r\n"
                      L"\r\n'@@QVF_EVENT_HANDLER_BEGIN(Button1,Click)\r\n"
                      L"Sub Button1_Click (  ) \r\n\t'Todo : Add the event handler here!\r\nEnd Sub\r\n"
                      L"'@@QVF_EVENT_HANDLER_END(Button1,Click)\r\n\r\n"
                      L"\r\n'@@QVF_EVENT_HANDLER_BEGIN(Form,KeyUp)\r\n"
                      L"Sub Form_KeyUp ( Key,Shift ) \r\nx\r\ny\r\nEnd Sub\r\n"
                      L"'@@QVF_EVENT_HANDLER_END(Form,KeyUp)\r\n\r\n"
                      L"\r\n'@@QVF_EVENT_HANDLER_BEGIN(A,B)\r\n"
                      L"Sub A_B (  ) \r\n\r\nEnd Sub\r\n"
                      L"'@@QVF_EVENT_HANDLER_END(A,B)\r\n");
    EXPECT_FALSE(IsReadOnly());
}

TEST_F(ScriptObject, KnowsAHandlerByItsExactBeginMarkerAlone)
{
    // The marker counts in the middle of a line, with other text on both sides. Case matters, and
    // a shortened name fails because the parenthesis and the comma belong to the marker. For C and
    // D there is a Sub line and an end marker, which do not make a handler.
    SetText(L"x = 1 '@@QVF_EVENT_HANDLER_BEGIN(AA,BB) and more\r\nSub C_D\r\n'@@QVF_EVENT_HANDLER_END(C,D)");
    EXPECT_TRUE(IsHandled(L"AA", L"BB"));
    EXPECT_FALSE(IsHandled(L"aa", L"BB"));
    EXPECT_FALSE(IsHandled(L"A", L"BB"));
    EXPECT_FALSE(IsHandled(L"AA", L"B"));
    EXPECT_FALSE(IsHandled(L"C", L"D"));
}

TEST_F(ScriptObject, TakesTheUserToAHandlerOrALine)
{
    SetText(L"a\nb\r\nc\r\n'@@QVF_EVENT_HANDLER_BEGIN(A,B)");
    EXPECT_EQ(script->EditEventHandler(Arg(L"A"), Arg(L"B")), S_OK);
    EXPECT_EQ(Caret(), 8);
    EXPECT_EQ(script->EditLine(1), S_OK);
    // Typing goes to the window with the focus, so the edit window must have it by now, with the
    // caret before c.
    TypeText("k");
    EXPECT_TRUE(Text().starts_with(L"a\nb\r\nkc\r\n"));

    EXPECT_EQ(script->EditEventHandler(Arg(L"A"), Arg(L"C")), E_FAIL);
    EXPECT_EQ(script->EditLine(3), E_FAIL);
    EXPECT_EQ(script->EditLine(-1), E_FAIL);
}

TEST_F(ScriptObject, AnyTextSurvivesPutGetSaveAndLoad)
{
    std::wstring manyLines;
    for (int line = 0; line < 8000; ++line)
        manyLines += L"total = total + " + std::to_wstring(line) + L"\r\n";
    // The cases mix lone and doubled \r and \n with proper line ends. The last two exceed 65,535
    // characters, one through its 8000 lines and the other through a single line of 70,000.
    const std::wstring texts[] = {
        L"",           L"a",
        L"a\r\n",      L"\r\n",
        L"a\nb\n",     L"a\rb\r",
        L"a\r\r\n\nb", L"caf\u00E9 \u20AC",
        manyLines,     L"a\r\n" + std::wstring(70'000, L'x') + L"\r\nb",
    };
    for (const std::wstring& text : texts)
    {
        // The trace gives the index of the case, and comparing inside EXPECT_TRUE keeps a failure
        // from printing the long texts.
        SCOPED_TRACE(&text - texts);
        SetText(text);
        EXPECT_TRUE(Text() == text);
        const std::string saved = Saved();
        // Other text in between, so that a Load that does nothing cannot pass.
        SetText(L"something\r\nelse");
        EXPECT_EQ(Load(saved), S_OK);
        EXPECT_TRUE(Text() == text);
    }
}

TEST_F(ScriptObject, StoresACountAndTheLines)
{
    SetText(L"a\nb\r\n");
    // Two lines, since only \r\n separates them: a length of 3 with the characters a, \n and b,
    // then a length of 0 for the empty line after the break. Lengths count characters, not bytes,
    // and no terminator is stored.
    EXPECT_EQ(Saved(), Hex("02000000 03000000 6100 0A00 6200 00000000"));
    EXPECT_EQ(script->Reset(), S_OK);
    // An empty text is saved as one empty line, not as no lines.
    EXPECT_EQ(Saved(), Hex("01000000 00000000"));

    for (const char* const noLines : {"00000000 AA", "FFFFFFFF AA"})
    {
        SetText(L"old");
        const auto stream = StreamOf(Hex(noLines));
        EXPECT_EQ(script->LoadFromStream(stream.Get(), 0), S_OK);
        EXPECT_EQ(Text(), L"");
        // Just the count has been read; the byte AA after it stays in the stream for the next
        // reader.
        EXPECT_EQ(StreamPosition(stream.Get()), 4U);
    }
}

TEST_F(ScriptObject, ADamagedSectionLeavesTheScriptAsItWas)
{
    SetText(L"one\r\ntwo");
    const std::string section = Saved();
    SetText(L"precious");
    editor->put_Modified(VARIANT_FALSE);
    EventSpy events(editor.Get());
    // The section has 4 + (4 + 6) + (4 + 6) = 24 bytes, so it is cut at each length from 0 to 23,
    // inside the numbers as well as inside the characters.
    for (size_t size = 0; size < section.size(); ++size)
        EXPECT_EQ(Load(section.substr(0, size)), E_UNEXPECTED) << size;
    EXPECT_EQ(Text(), L"precious");
    EXPECT_EQ(events.Take(), Log{});
    EXPECT_FALSE(IsReadOnly());
}

TEST_F(ScriptObject, IsReachedByNameThroughTheFormEditor)
{
    const Container formEditor(top.Window(), CLSID_FormEditor, Moved(Place, 0, 300));
    const Variant handedOut = Get(formEditor.Control<IDispatch>().Get(), L"Script").As(VT_DISPATCH);
    // Borrowed from handedOut, which must outlive it.
    IDispatch* const lateBound = handedOut.pdispVal;
    EXPECT_EQ(Put(lateBound, L"Editor", editor.Get()), S_OK);
    Call(lateBound, L"AddEventHandlerEx", {L"Form", L"Load", L"", L"x = 1"});
    EXPECT_EQ(Call(lateBound, L"IsEventHandled", {L"Form", L"Load"}).boolVal, VARIANT_TRUE);
    EXPECT_NE(GetText(lateBound, L"Text").find(L"Sub Form_Load (  ) \r\nx = 1\r\n"), std::wstring::npos);
}

TEST_F(ScriptObject, FailsWithoutAUsableEditor)
{
    const auto noEditor = MemoryStream();
    // The stream is a valid object but no editor. Attaching it succeeds and it can be read back;
    // the failure comes from the members that need an editor.
    for (IUnknown* const attached : std::initializer_list<IUnknown*>{nullptr, noEditor.Get()})
    {
        EXPECT_EQ(script->put_Editor(attached), S_OK);
        ComPtr<IUnknown> got;
        EXPECT_EQ(script->get_Editor(got.Put()), S_OK);
        EXPECT_EQ(got.Get(), attached);
        ExpectEveryMemberGives(E_FAIL);
    }
    // The stream is still attached, so there is no editor to work on, yet a null pointer is
    // reported first.
    EXPECT_EQ(script->get_Editor(nullptr), E_POINTER);
    EXPECT_EQ(script->get_Text(nullptr), E_POINTER);
    EXPECT_EQ(script->IsEventHandled(nullptr, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(script->LoadFromStream(nullptr, 3), E_POINTER);
    EXPECT_EQ(script->SaveToStream(nullptr), E_POINTER);

    script->put_Editor(editor.Get());
    EXPECT_EQ(script->LoadFromStream(editor.Get(), 3), E_FAIL);
    EXPECT_EQ(script->SaveToStream(editor.Get()), E_FAIL);

    // An editor without a window refuses the lock, which comes before any argument.
    container.Deactivate();
    ExpectEveryMemberGives(E_UNEXPECTED);
    EXPECT_EQ(script->get_Text(nullptr), E_UNEXPECTED);
}

TEST_F(ScriptObject, KeepsTheEditorLockedWhileItWorksAndMayBeReleasedMeanwhile)
{
    SetText(L"old");
    // With the flag cleared, put_Text changes it and so raises the event in the middle of its own
    // work.
    editor->put_Modified(VARIANT_FALSE);
    EventSpy events(editor.Get());
    // The handler empties script, so the call goes through a plain pointer. From then on just the
    // running call can keep the object alive, and it must still unlock the editor at its end.
    IScript2* const borrowed = script.Get();
    events.react = [&](auto&) {
        EXPECT_TRUE(IsReadOnly());
        script->put_Editor(nullptr);
        script = nullptr;
        return S_OK;
    };
    EXPECT_EQ(borrowed->put_Text(Arg(L"new")), S_OK);
    EXPECT_EQ(events.Take(), Log{"ModifiedStateChanged(-1)"});
    EXPECT_EQ(Edit().Text(), L"new");
    EXPECT_FALSE(IsReadOnly());
}

} // namespace
} // namespace qv::test
