// The scripted event source.
#include "ScriptedInput.h"

#include <algorithm>
#include <memory>

#include "platform/Keyboard.h"
#include "shell/App.h"
#include "shell/InputRecording.h"

// The key-state array has one entry per key code, all released to begin with.
ScriptedInput::ScriptedInput() : mKeys(Keyboard::kKeyCount, 0) {}

ScriptedInput& ScriptedInput::Install(App& app)
{
    // The application takes ownership of the source; the returned reference stays good only while
    // the application keeps it.
    auto input = std::make_unique<ScriptedInput>();
    ScriptedInput& ref = *input;
    app.SetEventSource(std::move(input));
    return ref;
}

bool ScriptedInput::PollEvent(SDL_Event& event)
{
    // Events come out in the order they were queued; an empty queue reports no event.
    if (mQueue.empty())
        return false;
    event = mQueue.front();
    mQueue.pop_front();
    return true;
}

void ScriptedInput::PushEvent(const SDL_Event& event)
{
    mQueue.push_back(event);
}

int ScriptedInput::PeekEvents(SDL_Event* events, int most)
{
    // Peeking copies at most `most` events and leaves the queue as it is: asking for 5 with 2
    // queued copies 2 and returns 2.
    int count = std::min(most, int(mQueue.size()));
    std::copy(mQueue.begin(), mQueue.begin() + count, events);
    return count;
}

const uint8_t* ScriptedInput::KeyState(int* count)
{
    // Either out-pointer may be null.
    if (count)
        *count = static_cast<int>(mKeys.size());
    return mKeys.data();
}

void ScriptedInput::MouseState(int* x, int* y)
{
    if (x)
        *x = mMouseX;
    if (y)
        *y = mMouseY;
}

void ScriptedInput::Hold(int key, bool down)
{
    // `at` throws std::out_of_range for a key outside the array instead of writing past it.
    mKeys.at(static_cast<size_t>(key)) = down ? 1 : 0;
}

void ScriptedInput::KeyPress(int key, int modifiers)
{
    mQueue.push_back(KeyEvent(SDL_KEYDOWN, key, modifiers));
}

void ScriptedInput::KeyRelease(int key, int modifiers)
{
    mQueue.push_back(KeyEvent(SDL_KEYUP, key, modifiers));
}

void ScriptedInput::Move(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    // The coordinates are cut to 16 bits; the mouse position is set at once, so MouseState already
    // gives it before the queue is pumped.
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    mQueue.push_back(e);
    mMouseX = x;
    mMouseY = y;
}

void ScriptedInput::Press(int x, int y, int sdlButton)
{
    mQueue.push_back(ButtonEvent(SDL_MOUSEBUTTONDOWN, sdlButton, x, y));
    mMouseX = x;
    mMouseY = y;
}

void ScriptedInput::Release(int x, int y, int sdlButton)
{
    mQueue.push_back(ButtonEvent(SDL_MOUSEBUTTONUP, sdlButton, x, y));
    mMouseX = x;
    mMouseY = y;
}

void ScriptedInput::Activation(bool gain, int mask)
{
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.type = SDL_ACTIVEEVENT;
    e.active.gain = gain ? 1 : 0;
    // The mask is stored as SDL's focus bits; only the queued event carries it, and AppState keeps
    // its old value.
    e.active.state = static_cast<Uint8>(mask);
    mQueue.push_back(e);
}

void ScriptedInput::Quit()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    mQueue.push_back(e);
}

void ScriptedInput::Play(const InputStep& step)
{
    // A recorded key beyond the array is skipped rather than thrown on.
    for (const auto& key : step.mKeys)
        if (key.first < int(mKeys.size()))
            Hold(key.first, key.second);
    if (step.mHasMouse)
    {
        mMouseX = step.mMouseX;
        mMouseY = step.mMouseY;
    }
    if (step.mHasFocus)
        mAppState = uint8_t(step.mFocus);
    if (step.mHasTicks)
        mTicks = step.mTicks;
    // Inserting at the front puts the step's events ahead of any the application has already
    // queued, in their recorded order.
    mQueue.insert(mQueue.begin(), step.mEvents.begin(), step.mEvents.end());
}
