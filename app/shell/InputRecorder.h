// InputRecorder: an event source that passes another source's readings on and notes each in
// an InputRecording under the update it was read in, with a trace of where the application
// stood after each update. It is saved whole at intervals and at the end, so that a run that
// crashes still leaves what led to it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventSource.h"
#include "shell/InputRecording.h"

class RunState;

class InputRecorder : public EventSource
{
public:
    // Records what `source` gives, by the update count of `run`; saves to `path` (nothing
    // when empty).
    InputRecorder(std::unique_ptr<EventSource> source, const RunState& run, std::string path);

    bool PollEvent(SDL_Event& event) override;
    void PushEvent(const SDL_Event& event) override;
    // Shows nothing: a quit acted on in the middle of an update could not be played again
    // at the same point, so a recorded run takes it when the next update reads its events.
    int PeekEvents(SDL_Event*, int) override { return 0; }
    const uint8_t* KeyState(int* count) override;
    void MouseState(int* x, int* y) override;
    uint8_t AppState() override;
    unsigned int Ticks() override;

    // Loading completed at the start of this update.
    void NoteLoaded(int update);
    // Where the application stands after an update, in two parts: `events` (the screen, the
    // board, the score and the like) is traced whenever it changes; `detail` (what moves all
    // the time: the clock, positions) goes with it and is traced at intervals besides.
    void Trace(int update, const std::string& events, const std::string& detail);
    // Ends the recording where the last update left it and writes it; false when it could
    // not be written.
    bool Save();

    EventSource& Source() { return *mSource; }
    InputRecording& Recording() { return mRecording; }

    // A trace line is written at least this often.
    static constexpr int kTraceInterval = 100;
    // A minute of play between saves.
    static constexpr int kSaveInterval = 6000;

private:
    InputStep& Step();

    std::unique_ptr<EventSource> mSource;
    const RunState& mRun;
    std::string mPath;
    InputRecording mRecording;
    // Events the application queued itself come back to it, after the platform's of the
    // same pass, without being recorded: a replay queues them again itself.
    std::deque<SDL_Event> mOwnEvents;
    std::vector<uint8_t> mKeys;
    // The last readings noted; each is noted the first time it is read and on every change.
    bool mMouseRead = false;
    int mMouseX = 0;
    int mMouseY = 0;
    bool mFocusRead = false;
    uint8_t mFocus = 0;
    bool mTicksRead = false;
    unsigned int mTicks = 0;
    std::string mTracedEvents;
    std::string mLastState;
};
