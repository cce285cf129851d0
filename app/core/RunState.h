// RunState: what the lower layers know of the running application: the update count,
// the next object serial number, whether the loader thread runs or quitting was asked
// for, and where the per-user folder and the settings file are. The application object
// is one (it derives from RunState) and is current while it exists, so objects, loads,
// the joystick and the settings readers need nothing from the layers above them.
#pragma once

#include <atomic>

#include "core/String.h"

class RunState
{
public:
    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    virtual ~RunState();

    // The state of the running application; null when none runs. The application
    // object sets it while it is whole; a state also stops being current when destroyed.
    static RunState* Current() { return sCurrent; }
    static void SetCurrent(RunState* state) { sCurrent = state; }

    // Read by the loader thread or written by it, without a lock, hence atomic.
    std::atomic<bool> mLoading{false};
    std::atomic<bool> mQuit{false};
    int mUpdateCount = 0;
    int mNextUID = 0;
    // The per-user data folder (no trailing '/') and the settings file inside it;
    // empty until the folder is set up at start-up.
    String mDataFolder;
    String mSettingsFile;

    // A file in the per-user folder.
    String PointAtWorkingDir(String name) const { return mDataFolder + "/" + name; }

private:
    static RunState* sCurrent;
};
