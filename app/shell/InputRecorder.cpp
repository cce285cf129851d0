// InputRecorder: noting what the platform gives, the trace and the saves.
#include "shell/InputRecorder.h"

#include <algorithm>

#include "core/RunState.h"
#include "io/Files.h"

InputRecorder::InputRecorder(std::unique_ptr<EventSource> source, const RunState& run,
                             std::string path)
    : mSource(std::move(source)), mRun(run), mPath(std::move(path))
{}

// All readings taken during one update share its step; StepAt starts a new one when the run's
// update count has moved on.
InputStep& InputRecorder::Step()
{
    return mRecording.StepAt(mRun.mUpdateCount);
}

bool InputRecorder::PollEvent(SDL_Event& event)
{
    // Kinds not listed are skipped and the loop reads on, so a call returns only events the pump
    // acts on, each noted as it is returned.
    while (mSource->PollEvent(event))
    {
        switch (event.type)
        {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_ACTIVEEVENT:
        case SDL_QUIT: Step().mEvents.push_back(event); return true;
        // Nothing else is acted on (an exposed window only asks for a frame), so it is
        // neither recorded nor passed on.
        default: break;
        }
    }
    // The application's own events come only once the source is empty for this call.
    if (mOwnEvents.empty())
        return false;
    event = mOwnEvents.front();
    mOwnEvents.pop_front();
    return true;
}

void InputRecorder::PushEvent(const SDL_Event& event)
{
    mOwnEvents.push_back(event);
}

const uint8_t* InputRecorder::KeyState(int* count)
{
    int size = 0;
    const uint8_t* state = mSource->KeyState(&size);
    if (!state)
        size = 0;
    // mKeys only grows and starts all zero, so the first read notes every held key and later reads
    // only changes: key 97 going from 0 to 1 notes {97, true}. A null state counts as no keys.
    mKeys.resize(size_t(std::max(size, int(mKeys.size()))), 0);
    for (int key = 0; key < size; ++key)
    {
        if ((state[key] != 0) == (mKeys[size_t(key)] != 0))
            continue;
        mKeys[size_t(key)] = state[key];
        Step().mKeys.push_back({key, state[key] != 0});
    }
    if (count)
        *count = size;
    return state;
}

void InputRecorder::MouseState(int* x, int* y)
{
    int mx = 0;
    int my = 0;
    mSource->MouseState(&mx, &my);
    if (!mMouseRead || mx != mMouseX || my != mMouseY)
    {
        mMouseRead = true;
        mMouseX = mx;
        mMouseY = my;
        InputStep& step = Step();
        step.mHasMouse = true;
        step.mMouseX = mx;
        step.mMouseY = my;
    }
    if (x)
        *x = mx;
    if (y)
        *y = my;
}

uint8_t InputRecorder::AppState()
{
    uint8_t focus = mSource->AppState();
    if (!mFocusRead || focus != mFocus)
    {
        mFocusRead = true;
        mFocus = focus;
        InputStep& step = Step();
        step.mHasFocus = true;
        step.mFocus = focus;
    }
    return focus;
}

unsigned int InputRecorder::Ticks()
{
    unsigned int ticks = mSource->Ticks();
    if (!mTicksRead || ticks != mTicks)
    {
        mTicksRead = true;
        mTicks = ticks;
        InputStep& step = Step();
        step.mHasTicks = true;
        step.mTicks = ticks;
    }
    return ticks;
}

void InputRecorder::NoteLoaded(int update)
{
    mRecording.mLoadedAt = update;
}

void InputRecorder::Trace(int update, const std::string& events, const std::string& detail)
{
    mLastState = detail.empty() ? events : events + " " + detail;
    // With events unchanged a line still goes out at every 100th update: update 200 is traced, 201
    // is not.
    if (events != mTracedEvents || update % kTraceInterval == 0)
        mRecording.mTrace.push_back(std::to_string(update) + " " + mLastState);
    mTracedEvents = events;
    // Every 6000th update also saves, so a crash loses at most that many updates.
    if (update % kSaveInterval == 0)
        Save();
}

bool InputRecorder::Save()
{
    // The end line is rewritten at each save, so a saved file ends where that save stood.
    mRecording.mEnd = "updates " + std::to_string(mRun.mUpdateCount) + " " + mLastState;
    // Without a path the recording stays in memory and the save counts as done.
    if (mPath.empty())
        return true;
    const std::string text = mRecording.Text();
    return WriteWholeFile(mPath.c_str(), text.data(), text.size());
}
