// RunState: what the lower layers know of the running application: the update count,
// the next object serial number, the free objects updated every step, whether the loader
// thread runs or quitting was asked for, how far loading got, where the per-user folder
// and the settings file are, its name and version for the window's caption, whether its
// window has the focus, and how to show the cursor again after the display changes. The
// application object is one (it derives from RunState) and is current while it exists,
// so objects, loads, textures, the display, the joystick and the settings readers need
// nothing from the layers above them.
#pragma once

#include <atomic>

#include "core/Object.h"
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

    // An object joins or leaves the current state's free objects; without a running
    // state it is updated by nobody.
    static void JoinFreeObjects(Object* o);
    static void LeaveFreeObjects(Object* o);

    // The main loop forgets the time it owes to updates, so that a long pause (a load
    // on first use) is not made up by a burst of updates. Without a loop nothing is owed.
    virtual void RecoverTime() {}
    // Whether quitting was asked for. The application also looks through the input waiting
    // to be read for a request to quit, and quits on one, so that long work on the main
    // thread (a board's load) can ask now and then and stop early.
    virtual bool QuitAsked() { return mQuit; }
    // Shows the current cursor again, after a change of how cursors are shown. Without an
    // application there is no cursor to show.
    virtual void FreshenCursor() {}

    // Read by the loader thread or written by it, without a lock, hence atomic.
    std::atomic<bool> mLoading{false};
    std::atomic<bool> mQuit{false};
    // Load steps done so far, counted by whatever loads.
    std::atomic<int> mLoadProgress{0};
    int mUpdateCount = 0;
    int mNextUID = 0;
    // Tells one application object from the next after a restart.
    int mInstanceNumber = 0;
    // Objects updated every step that nobody else updates. They are members of other
    // objects (loopers, oscillators, dynamic sprites) that join and leave by themselves:
    // the list only borrows them, and a killed one simply leaves it.
    ObjectManager mObjects{ObjectManager::Ownership::Borrows};
    // The per-user data folder (no trailing '/') and the settings file inside it;
    // empty until the folder is set up at start-up.
    String mDataFolder;
    String mSettingsFile;
    // The name and version make the window caption; the name also ends the per-user folder.
    String mAppName;
    String mAppVersion = ".01alpha";
    // The window has the input focus.
    bool mActive = true;

    // A file in the per-user folder.
    String PointAtWorkingDir(String name) const { return mDataFolder + "/" + name; }

private:
    static RunState* sCurrent;
};
