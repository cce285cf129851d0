// InputRecording: a whole run of the application as text: the seed of its play, the update in
// which loading completed, what each update read from the platform (held keys, mouse, focus,
// clock and the events in order) and the trace the run left, ending with where it stood.
// Frames are not part of it: drawing takes nothing from the play's generator.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

// What one update read from the platform. State is given only where it changed since the
// update before; the events come in the order they were taken.
struct InputStep
{
    int mUpdate = 0;
    // Keys whose held state changed: the key, and whether it is now held.
    std::vector<std::pair<int, bool>> mKeys;
    bool mHasMouse = false;
    int mMouseX = 0;
    int mMouseY = 0;
    bool mHasFocus = false;
    int mFocus = 0;
    bool mHasTicks = false;
    unsigned int mTicks = 0;
    std::vector<SDL_Event> mEvents;
};

// The platform events a recording holds, made from their recorded numbers (also used by
// scripts that play input into the application).
SDL_Event KeyEvent(Uint8 type, int key, int modifiers);
SDL_Event ButtonEvent(Uint8 type, int button, int x, int y);

class InputRecording
{
public:
    // A reader's own rule for the lines whose words only it knows ("start" and "script"):
    // what is wrong with the words after the keyword, or empty when they are fine.
    using LineRule =
        std::function<std::string(const std::string& keyword, const std::string& words)>;

    // Reads a recording's text; false, with the line and what is wrong with it, on damage.
    bool Parse(const std::string& text, std::string& error, const LineRule& rule = nullptr);
    std::string Text() const;

    // The step of an update, made when it has none yet; updates only move forward.
    InputStep& StepAt(int update);
    // The step of an update, or null when nothing was read in it.
    const InputStep* Find(int update) const;
    // The update after which the run ended, from the end line; 0 without one.
    int EndUpdate() const;
    // Empty when a replay left this recording's trace and end; otherwise the update where
    // the paths part, with the recorded and the replayed line.
    std::string Compare(const std::vector<std::string>& trace, const std::string& end) const;
    // The same comparison for any two traces of lines that begin with their update, each
    // followed by an end line that begins "updates N".
    static std::string Compare(const std::vector<std::string>& recordedTrace,
                               const std::string& recordedEnd,
                               const std::vector<std::string>& replayedTrace,
                               const std::string& replayedEnd);

    int mSeed = 1;
    // "title" for a run from the title screen as the game starts, "game MODE" for a game
    // started directly in a mode, "game MODE challenge N" for a challenge run as its menu
    // starts it, and either followed by "board ID" for such a game moved on at once to a
    // board of its order.
    std::string mStart = "title";
    // The update whose start found loading complete; 0 for a run that began loaded.
    int mLoadedAt = 0;
    // Window pixels per page pixel: the mouse is recorded in window pixels.
    float mScaleX = 1.0f;
    float mScaleY = 1.0f;
    std::vector<InputStep> mSteps;
    // The script a recording was made from, if any, kept so that it can be made again
    // when play changes on purpose; the steps are what is played.
    std::vector<std::string> mScript;
    std::vector<std::string> mTrace;
    std::string mEnd;

    // No run is recorded longer than about five hours of play; a later update is damage.
    static constexpr int kMaxUpdate = 2000000;
};
