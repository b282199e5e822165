/*
 * Drives windows with synthetic input, plays scripted steps inside modal loops, and finds windows
 * and reads pixels to check the outcome. An input function sends its event and then calls Settle,
 * which pumps the queue, unless a Script step is running: then the input stays queued for the loop
 * that is waiting around it. Steps start from a thread timer, so whichever message loop of the
 * thread dispatches it also drives the script. The held keys and buttons, the press counters and
 * the step flag are shared without a lock, so use them from one thread.
 */
#include "tests/support/desktop.h"

#include "platform/com/failure.h"
#include "platform/window/canvas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

// GoogleTest finds PrintTo through the namespace of the argument's type. RECT and SIZE are global,
// so these must be too, or failures would print raw bytes.
void PrintTo(const RECT& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

void PrintTo(const SIZE& size, std::ostream* out)
{
    *out << size.cx << " by " << size.cy;
}

namespace qv::test
{
namespace
{

// The limit for PumpUntil and for each step of a script.
constexpr DWORD PatienceMilliseconds = 10'000;

// Null when there is none; keys are then dispatched directly.
KeyFilter keyFilter;
// A timer callback gets only the timer's id, so this leads from it to the script. The pointers do
// not own: a Script enters itself when built and leaves when destroyed.
std::map<UINT_PTR, Script*> scripts;
// True while a step runs. It keeps Settle from pumping and OnTimer from starting another step.
bool insideStep;

// Input is stamped with a clock of our own, so that what counts as a double click is ours to say
// and does not depend on how fast the machine is.
DWORD inputTime = GetTickCount();

// Only Shift, Control and Alt are entered here, so these are the keys that LetGo can release.
std::set<BYTE> heldKeys;
std::set<Button> heldButtons;

// Presses made, and presses that a message loop of this thread has taken out of the queue.
unsigned pressesMade;
unsigned pressesTaken;

// A hook sees what modal loops retrieve too, which PumpMessages would miss.
LRESULT CALLBACK CountPresses(int code, WPARAM removal, LPARAM message)
{
    // A message only peeked at stays in the queue and would be counted again on removal.
    if (code == HC_ACTION && removal == PM_REMOVE)
    {
        switch (reinterpret_cast<const MSG*>(message)->message)
        {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONDBLCLK:
        case WM_NCMBUTTONDOWN:
        case WM_NCMBUTTONDBLCLK:
            ++pressesTaken;
            break;
        default:
            break;
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

// Whenever the pointer enters a window, the display reports its own keyboard, on which nothing is held.
void RestoreHeldKeys(MSG& message)
{
    if (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST)
        message.wParam |=
            (heldKeys.contains(VK_SHIFT) ? MK_SHIFT : 0) | (heldKeys.contains(VK_CONTROL) ? MK_CONTROL : 0);
    for (const BYTE key : heldKeys)
    {
        constexpr BYTE down = 0x80;
        // A negative GetKeyState means down, so only a key that the thread has lost is set again.
        // SetKeyboardState replaces the whole table, so the other entries are read first.
        if (BYTE state[256]; GetKeyState(key) >= 0 && GetKeyboardState(state))
        {
            state[key] |= down;
            SetKeyboardState(state);
        }
    }
}

void Settle()
{
    if (!insideStep)
        PumpMessages();
}

void SendMouse(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    // One millisecond for each event keeps successive events close together; Press adds the long
    // gaps.
    input.mi.time = ++inputTime;
    SendInput(1, &input, sizeof input);
    Settle();
}

void SendKey(BYTE key, DWORD flags)
{
    // The set must be right before Settle pumps. A released key still in it would be put down
    // again by RestoreHeldKeys.
    if (flags & KEYEVENTF_KEYUP)
        heldKeys.erase(key);
    else if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU)
        heldKeys.insert(key);

    // These share scan codes with the numeric keypad, and the flag tells them apart.
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    keybd_event(key, static_cast<BYTE>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)),
                flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
    Settle();
}

DWORD DownFlag(Button button)
{
    return button == Button::Left    ? MOUSEEVENTF_LEFTDOWN
           : button == Button::Right ? MOUSEEVENTF_RIGHTDOWN
                                     : MOUSEEVENTF_MIDDLEDOWN;
}

void SendPress(Button button)
{
    // Installed once, before the first press is sent, so that no press goes uncounted.
    static const HHOOK counter = SetWindowsHookExA(WH_GETMESSAGE, CountPresses, nullptr, GetCurrentThreadId());
    Require(counter != nullptr);
    // Recorded before sending, because SendMouse may not return until a modal loop has ended, and
    // a LetGo from within that loop must find the button here.
    heldButtons.insert(button);
    ++pressesMade;
    SendMouse(DownFlag(button));
}

bool PumpWithin(DWORD patience, const std::function<bool()>& condition)
{
    // The unsigned difference survives the tick count's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
    // The limit is checked between pumps, so a modal loop inside one can outlast it.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < patience;)
    {
        PumpMessages();
        if (condition())
            return true;
        // Wakes for new messages, and after 10 ms at the latest, for a condition that changes
        // without one.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return false;
}

// The text must match exactly, the class name regardless of case, as Windows itself treats class
// names.
bool IsCalled(HWND window, std::string_view textOrClass)
{
    char text[256] = "";
    char className[256] = "";
    GetWindowTextA(window, text, std::size(text));
    GetClassNameA(window, className, std::size(className));
    return textOrClass == text || _stricmp(std::string(textOrClass).c_str(), className) == 0;
}

} // namespace

void SetKeyFilter(KeyFilter filter)
{
    keyFilter = filter;
}

void PumpMessages()
{
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
    {
        // Comes before the filter, which may ask for the state of Shift or Control. A message that
        // the filter takes is not translated either, so it yields no character.
        RestoreHeldKeys(message);
        if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && keyFilter && keyFilter(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition)
{
    return PumpWithin(PatienceMilliseconds, condition);
}

void MoveMouse(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    Settle();
}

void Press(Button button)
{
    // Puts the press beyond the double-click time of the one before it.
    inputTime += 2 * GetDoubleClickTime();
    SendPress(button);
}

void Release(Button button)
{
    heldButtons.erase(button);
    // Each button's up flag is the bit after its down flag: left is 2 and 4, right 8 and 16,
    // middle 32 and 64.
    SendMouse(DownFlag(button) << 1);
}

void Click(HWND window, POINT point, Button button)
{
    MoveMouse(window, point);
    Press(button);
    Release(button);
}

void DoubleClick(HWND window, POINT point)
{
    Click(window, point);
    // SendPress skips the gap that Press adds: if the first press is stamped 1001, its release is
    // 1002 and this press 1003.
    SendPress(Button::Left);
    Release();
}

void Drag(HWND window, POINT from, POINT to)
{
    MoveMouse(window, from);
    Press();
    MoveMouse(window, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveMouse(window, to);
    Release();
}

void LetGo()
{
    // Loops over copies, since Release and SendKey erase from the sets themselves.
    for (const Button button : std::set(heldButtons))
        Release(button);
    for (const BYTE key : std::set(heldKeys))
        SendKey(key, KEYEVENTF_KEYUP);
    ReleaseCapture();
}

void PressKeys(std::initializer_list<BYTE> keys)
{
    for (const BYTE key : keys)
        SendKey(key, 0);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        SendKey(*key, KEYEVENTF_KEYUP);
}

void TypeText(std::string_view text)
{
    for (const char character : text)
    {
        // The low byte is the key and bit 0 of the high byte is Shift: on a US layout 'A' gives
        // 0x0141, 'a' 0x0041.
        const SHORT key = VkKeyScanA(character);
        if (HIBYTE(key) & 1)
            PressKeys({VK_SHIFT, LOBYTE(key)});
        else
            PressKeys({LOBYTE(key)});
    }
}

HeldKey::HeldKey(BYTE key) : m_key(key)
{
    SendKey(key, 0);
}

HeldKey::~HeldKey()
{
    SendKey(m_key, KEYEVENTF_KEYUP);
}

Script::Script(std::initializer_list<Step> steps) : Script(std::vector(steps)) {}

Script::Script(std::vector<Step> steps)
    : m_steps(std::move(steps)), m_since(GetTickCount()), m_timer(SetTimer(nullptr, 0, 15, OnTimer))
{
    // In time, though the timer already exists: its callback runs only when messages are
    // dispatched.
    scripts[m_timer] = this;
}

Script::~Script()
{
    KillTimer(nullptr, m_timer);
    scripts.erase(m_timer);
    EXPECT_EQ(m_next, m_steps.size()) << "the script did not reach its end";
}

// Three steps get 4 * 10'000 ms, one patience more than they can use up.
void Script::Finish() const
{
    // Each step has a patience of its own, so the whole may take as long as they do together.
    const bool finished = PumpWithin(static_cast<DWORD>(m_steps.size() + 1) * PatienceMilliseconds,
                                     [this] { return m_next == m_steps.size(); });
    EXPECT_TRUE(finished);
}

void Script::OnTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    const auto entry = scripts.find(timer);
    // A timer message may still be queued after KillTimer, so an unknown id is ignored. The flag
    // is common to all scripts: no two steps overlap.
    if (insideStep || entry == scripts.end() || entry->second->m_next == entry->second->m_steps.size())
        return;
    insideStep = true;
    entry->second->Take();
    insideStep = false;
}

void Script::Take()
{
    bool cameTrue = false;
    bool failed = false;
    // Earlier steps have only queued their input: what it does is there to be seen once it has gone.
    if (HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON)) == 0)
    {
        failed = FAILED(NoThrow([&] { cameTrue = m_steps[m_next](); }));
        EXPECT_FALSE(failed) << "step " << m_next << " of the script threw";
    }
    // The clock also runs while queued input holds the step back, so a queue that is never emptied
    // fails the step too.
    if (!cameTrue && !failed && GetTickCount() - m_since > PatienceMilliseconds)
    {
        ADD_FAILURE() << "step " << m_next << " of the script did not come true";
        failed = true;
    }
    // Still inside the step, so the releases are only queued, for the modal loop to take.
    if (failed)
        LetGo();
    if (cameTrue || failed)
    {
        ++m_next;
        m_since = GetTickCount();
    }
}

void PressAndPlay(HWND window, POINT point, std::initializer_list<Script::Step> steps)
{
    std::vector<Script::Step> played(steps);
    // Needs at least one step. If four presses were made before, the first step waits until the
    // fifth has been taken.
    played.front() = [first = played.front(), before = pressesMade] { return pressesTaken > before && first(); };
    const Script user(std::move(played));
    MoveMouse(window, point);
    Press();
    // Press usually returns only after the tracking loop has ended, so this mostly holds at once.
    if (!PumpUntil([] { return GetAsyncKeyState(VK_LBUTTON) >= 0; }))
    {
        ADD_FAILURE() << "the button is still held";
        LetGo();
    }
    PumpMessages();
}

COLORREF PixelAt(HWND window, POINT point)
{
    Settle();
    const HWND root = GetAncestor(window, GA_ROOT);
    // Without an invalidate flag this paints only what is already invalid.
    RedrawWindow(root, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    // Read from the top-level window, whose own device context sees all its children have drawn.
    MapWindowPoints(window, root, &point, 1);
    // A cached context does not clip out the children, where GetPixel would otherwise fail.
    const HDC dc = GetDCEx(root, nullptr, DCX_CACHE);
    const COLORREF color = GetPixel(dc, point.x, point.y);
    ReleaseDC(root, dc);
    return color;
}

std::vector<WindowRef> ChildrenOf(HWND window)
{
    std::vector<WindowRef> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.emplace_back(child);
    return children;
}

WindowRef FindDescendant(HWND window, std::string_view textOrClass)
{
    for (const WindowRef child : ChildrenOf(window))
    {
        // Depth first: a child is tested before its own descendants, and those before its next
        // sibling.
        if (const WindowRef found = IsCalled(child, textOrClass) ? child : FindDescendant(child, textOrClass))
            return found;
    }
    return nullptr;
}

WindowRef FindTopLevel(std::string_view textOrClass)
{
    for (const WindowRef window : ChildrenOf(GetDesktopWindow()))
    {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() && IsWindowVisible(window) &&
            IsCalled(window, textOrClass))
            return window;
    }
    return nullptr;
}

} // namespace qv::test
