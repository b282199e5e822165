#pragma once

#include "platform/com/com_ptr.h"
#include "platform/window/window_ref.h"

#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

void PrintTo(const RECT& rect, std::ostream* out);
void PrintTo(const SIZE& size, std::ostream* out);

// Real input and real pixels. Points are in the client coordinates of the window given with them.
namespace qv::test
{

// Dispatches what is waiting, as a host's message loop would: keys are first offered to the control
// of the Container that has the focus.
void PumpMessages();

// Pumps until the condition holds. False when it has not after some seconds.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

// Says whether it has dealt with the message.
using KeyFilter = bool (*)(MSG& message);
void SetKeyFilter(KeyFilter filter);

enum class Button
{
    Left,
    Right,
    Middle
};

// Each of these pumps afterwards, so that the input has been handled when it returns. Input that opens
// a menu or a dialog therefore returns when that has closed: see Script.
void MoveMouse(HWND window, POINT point);
void Press(Button button = Button::Left);
void Release(Button button = Button::Left);
// Never taken for the second half of a double click.
void Click(HWND window, POINT point, Button button = Button::Left);
void DoubleClick(HWND window, POINT point);
void Drag(HWND window, POINT from, POINT to);
// Releases every button and key that the test holds, and the capture, so that a modal loop that waits
// for them ends and the next test starts clean.
void LetGo();
// Presses the keys in order and releases them in reverse: PressKeys({VK_CONTROL, 'C'}).
void PressKeys(std::initializer_list<BYTE> keys);
void TypeText(std::string_view text);

class HeldKey
{
public:
    explicit HeldKey(BYTE key);
    HeldKey(const HeldKey&) = delete;
    ~HeldKey();

private:
    BYTE m_key;
};

// Plays the user's part while the test itself is inside a modal loop. The steps run one after the
// other from a timer, each again and again until it returns true. Inside a step the input functions
// only queue their input, for the modal loop to handle, and no step runs while some is waiting.
// A step that throws or never comes true fails the test, and the script lets go of all it holds,
// which ends a loop that tracks the mouse, and goes on with the steps that close the windows.
class Script
{
public:
    using Step = std::function<bool()>;

    Script(std::initializer_list<Step> steps);
    explicit Script(std::vector<Step> steps);
    Script(const Script&) = delete;
    // Fails the test when steps are left.
    ~Script();

    // Pumps until each step has come true or been given up.
    void Finish() const;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);
    void Take();

    std::vector<Step> m_steps;
    size_t m_next = 0;
    DWORD m_since;
    UINT_PTR m_timer;
};

// Presses the left button at the point, on which a window tracks the mouse in a loop of its own, and
// plays the steps until they release it. The timer may come before the press has reached the window,
// and a window without the capture has then not let go but not yet seen the press: so the first step
// runs only once the press has been taken out of the queue.
void PressAndPlay(HWND window, POINT point, std::initializer_list<Script::Step> steps);

// What is on the screen, once pending painting is done.
COLORREF PixelAt(HWND window, POINT point);

// In stacking order, the topmost first.
std::vector<WindowRef> ChildrenOf(HWND window);
// By window text or class name, at any depth. Null when there is none.
WindowRef FindDescendant(HWND window, std::string_view textOrClass);
// A visible top-level window of this thread, by caption or class name.
WindowRef FindTopLevel(std::string_view textOrClass);

} // namespace qv::test
