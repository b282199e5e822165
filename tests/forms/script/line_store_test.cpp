/*
 * Tests line-based access to the script editor's text, where lines count from 0 and only the pair
 * CR LF ends a line. Most tests set the text of the edit window directly, call the buffer or
 * navigation interface and compare the whole text or the caret. The text, like the count of locks,
 * belongs to the window: without one the calls fail, and the next window starts empty and
 * unlocked. Arguments are checked in a fixed order before anything is changed.
 */
#include "forms/script/task_lines.h"
#include "tests/forms/script/placed_editor.h"

#include <climits>

namespace qv::test
{
namespace
{

using Lines = std::vector<std::wstring>;

class LineStore : public PlacedEditor
{
protected:
    Lines Get(ULONG start, ULONG count) const
    {
        LPWSTR* array = nullptr;
        EXPECT_EQ(buffer->GetLines(start, count, &array), S_OK);
        EXPECT_TRUE(array);
        const TaskLines lines(array, count);
        // Copies the strings, since those of the array are only used while lines is in scope.
        return {lines.Get().begin(), lines.Get().end()};
    }

    // The line found, or -1.
    LONG Find(ULONG start, std::wstring text) const
    {
        // 7 is neither of the two valid answers, so found must be written in either case. A line
        // that is still ULONG_MAX means no match and becomes -1.
        LONG found = 7;
        ULONG line = ULONG_MAX;
        EXPECT_EQ(buffer->FindText(start, text.data(), &found, &line), S_OK);
        EXPECT_EQ(found, line == ULONG_MAX ? 0 : 1);
        return static_cast<LONG>(line);
    }

    const ComPtr<IScriptBuffer> buffer = container.Control<IScriptBuffer>();
    const ComPtr<IScriptNavigation> navigation = container.Control<IScriptNavigation>();
    std::wstring x = L"x";
    std::wstring y = L"y";
    // Points into x and y, which must therefore be declared first. A test that changes x[0]
    // changes what InsertLines is given.
    LPWSTR xy[2] = {x.data(), y.data()};
};

struct Change
{
    const wchar_t* before;
    ULONG start;
    ULONG count;
    const wchar_t* after;
};

TEST_F(LineStore, InsertsWholeLines)
{
    for (const Change& change : {
             // An empty text has one empty line, so inserting at 0 leaves that line behind the new
             // ones. Inserting at the line count appends instead, with the break in front and none
             // at the end. A lone LF does not divide lines, so a\nb is one line.
             Change{L"", 0, 2, L"x\r\ny\r\n"},
             Change{L"a", 1, 2, L"a\r\nx\r\ny"},
             Change{L"a\r\nb", 1, 1, L"a\r\nx\r\nb"},
             Change{L"a\r\nb", 2, 0, L"a\r\nb"},
             Change{L"a\nb\r\nc", 1, 1, L"a\nb\r\nx\r\nc"},
             Change{L"a\nb", 1, 1, L"a\nb\r\nx"},
         })
    {
        Edit().SetText(change.before);
        EXPECT_EQ(buffer->InsertLines(change.start, change.count, xy), S_OK);
        EXPECT_EQ(Edit().Text(), change.after);
        EXPECT_FALSE(Edit().Send(EM_CANUNDO));
    }
}

TEST_F(LineStore, DeletesWholeLines)
{
    for (const Change& change : {
             Change{L"a\r\nb\r\nc", 0, 3, L""},
             Change{L"a\r\nb\r\nc", 0, 2, L"c"},
             Change{L"a\r\nb\r\nc", 1, 1, L"a\r\nc"},
             Change{L"a\r\nb\r\nc", 1, 2, L"a"},
             Change{L"a\r\nb\r\nc", 2, 0, L"a\r\nb\r\nc"},
             Change{L"a\nb\r\nc\nd\r\ne", 1, 1, L"a\nb\r\ne"},
             Change{L"a\r\r\nb", 1, 1, L"a\r"},
         })
    {
        Edit().SetText(change.before);
        EXPECT_EQ(buffer->DeleteLines(change.start, change.count), S_OK);
        EXPECT_EQ(Edit().Text(), change.after);
    }
}

TEST_F(LineStore, GetsAndFindsLines)
{
    Edit().SetText(L"Sub A\r\n\r\nb\nc\r\nEnd Sub");
    ULONG count = 0;
    EXPECT_EQ(buffer->GetLineCount(&count), S_OK);
    EXPECT_EQ(count, 4U);
    EXPECT_EQ(Get(1, 3), (Lines{L"", L"b\nc", L"End Sub"}));
    EXPECT_EQ(Get(3, 0), Lines{});

    EXPECT_EQ(Find(0, L"Sub"), 0);
    EXPECT_EQ(Find(1, L"Sub"), 3);
    EXPECT_EQ(Find(0, L"b\nc"), 2);
    EXPECT_EQ(Find(0, L"sub"), -1);
    EXPECT_EQ(Find(0, L"c\r\nEnd"), -1);
}

TEST_F(LineStore, ACharacterOutsideTheCodePageBecomesItsDefault)
{
    x[0] = L'\u0E01';
    EXPECT_EQ(buffer->InsertLines(0, 1, xy), S_OK);
    EXPECT_EQ(Get(0, 1), Lines{L"?"});
}

TEST_F(LineStore, RefusesBadArgumentsInOrderAndChangesNothing)
{
    Edit().SetText(L"a\r\nb");
    wchar_t empty[] = L"";
    LONG found = 0;
    ULONG line = 0;
    EXPECT_EQ(buffer->GetLineCount(nullptr), E_POINTER);

    // The text has two lines. With everything wrong the start is reported first; the following
    // calls put one argument after another right: text, then found and line.
    EXPECT_EQ(buffer->FindText(2, nullptr, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(buffer->FindText(1, nullptr, &found, &line), E_POINTER);
    EXPECT_EQ(buffer->FindText(1, empty, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(buffer->FindText(1, x.data(), nullptr, &line), E_POINTER);
    EXPECT_EQ(buffer->FindText(1, x.data(), &found, nullptr), E_POINTER);

    // Inserting allows a start equal to the line count, which appends; 3 is beyond that.
    EXPECT_EQ(buffer->InsertLines(3, 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(buffer->InsertLines(2, 0, nullptr), E_POINTER);
    xy[1] = nullptr;
    // Only the second line is null. The first must not have gone in already, as the check at the
    // end shows.
    EXPECT_EQ(buffer->InsertLines(0, 2, xy), E_UNEXPECTED);

    // A start of 2 is refused even for no lines, {1, 2} runs past the end, and 1 + ULONG_MAX wraps
    // round to 0, so the sum alone cannot show that the range is too long.
    for (const auto& [start, count] : {std::pair{2UL, 0UL}, {1, 2}, {1, ULONG_MAX}})
    {
        EXPECT_EQ(buffer->GetLines(start, count, nullptr), E_INVALIDARG);
        EXPECT_EQ(buffer->DeleteLines(start, count), E_INVALIDARG);
    }
    EXPECT_EQ(buffer->GetLines(0, 2, nullptr), E_POINTER);
    EXPECT_EQ(navigation->GoToLine(2), E_INVALIDARG);
    EXPECT_EQ(Edit().Text(), L"a\r\nb");
}

TEST_F(LineStore, FailsWithoutAWindowAndStartsEmptyInTheNext)
{
    Edit().SetText(L"a");
    container.Deactivate();
    // Nearly all of these arguments are bad as well, but the missing window comes before them.
    for (const HRESULT result :
         {buffer->LockExternal(TRUE), buffer->GetLineCount(nullptr), buffer->FindText(9, nullptr, nullptr, nullptr),
          buffer->InsertLines(9, 0, nullptr), buffer->GetLines(9, 0, nullptr), buffer->DeleteLines(9, 0),
          navigation->GoToLine(9), editor->Cut(), editor->Copy(), editor->Paste(), editor->Undo()})
        EXPECT_EQ(result, E_FAIL);
    EXPECT_EQ(buffer->ModifyLines(0, 0, 0, nullptr), E_NOTIMPL);

    container.Activate();
    EXPECT_EQ(Get(0, 1), Lines{L""});
}

TEST_F(LineStore, TakesNoInputUntilTheLastUnlock)
{
    navigation->GoToLine(0);

    EXPECT_EQ(buffer->LockExternal(TRUE), S_OK);
    // Any value but FALSE is a lock, so there are two now and the first unlock leaves one in
    // force.
    EXPECT_EQ(buffer->LockExternal(-5), S_OK);
    EXPECT_EQ(buffer->LockExternal(FALSE), S_OK);
    TypeText("a");
    PressKeys({VK_TAB});
    EXPECT_EQ(Edit().Text(), L"");

    EXPECT_EQ(buffer->LockExternal(FALSE), S_OK);
    TypeText("a");
    EXPECT_EQ(Edit().Text(), L"a");
}

TEST_F(LineStore, GoToLineScrollsAndTakesTheFocusEvenWhileLocked)
{
    std::wstring text;
    for (int line = 0; line < 300; ++line)
        text += L"ab\r\n";
    Edit().SetText(text + L"last");

    buffer->LockExternal(TRUE);
    EXPECT_EQ(navigation->GoToLine(300), S_OK);
    buffer->LockExternal(FALSE);
    EXPECT_EQ(Caret(), 1200);
    EXPECT_GT(Edit().Send(EM_GETFIRSTVISIBLELINE), 280);
    EXPECT_EQ(GetFocus(), Edit());
}

TEST_F(LineStore, ALockThatOutlivesItsWindowDoesNotBindTheNextOne)
{
    buffer->LockExternal(TRUE);
    container.Deactivate();
    // The unlock has no window to act on. If the count were carried over, the single pair below
    // would leave the new window read-only.
    EXPECT_EQ(buffer->LockExternal(FALSE), E_FAIL);

    container.Activate();
    buffer->LockExternal(TRUE);
    buffer->LockExternal(FALSE);
    EXPECT_FALSE(IsReadOnly());
}

} // namespace
} // namespace qv::test
