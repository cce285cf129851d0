// App: the framework's application object. Exactly one exists at a time, reachable
// through gAppPtr; it owns the free-standing objects, the render lock, the loader flags
// shared with the loader thread and the main loop's timing.
#pragma once

#include <atomic>
#include <memory>

#include "Object.h"
#include "String.h"

struct SDL_mutex;

class App
{
public:
    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    virtual ~App();

    // true locks the render lock, false unlocks it. The lock is recursive: a texture
    // first used inside a frame takes it again while the frame holds it.
    void ThreadSafety(bool lock);
    // Forgets owed time, so a long piece of work is not made up by extra updates.
    void RecoverTime();
    // Milliseconds of the platform clock.
    static unsigned int Tick();

    // Written by the loader thread and read by the main thread (and the other way for
    // mQuit) without a lock, hence atomic.
    std::atomic<bool> mLoading{false};
    std::atomic<bool> mQuit{false};
    int mUpdateCount = 0;
    // The name and version make the window caption; the name also ends the per-user folder.
    String mAppName = "Unnamed App";
    String mAppVersion = ".01alpha";
    bool mActive = true;
    int mNextUID = 0;
    std::atomic<int> mLoadTotal{kDefaultLoadTotal};
    std::atomic<int> mLoadProgress{0};
    ObjectManager mObjects;
    // The per-user data folder (no trailing '/') and the settings file inside it;
    // empty until the folder is set up at start-up.
    String mDataFolder;
    String mSettingsFile;
    // Tells one application object from the next after a restart.
    int mInstanceNumber = 0;
    unsigned int mLastTick = 0;
    double mOwedTime = 0.0;
    int mUpdatesWithoutDraw = 0;
    double mStepRemainder = 0.0;

    static constexpr int kDefaultLoadTotal = 100;
    static constexpr int kInstanceNumberRange = 999999;

private:
    struct MutexDeleter
    {
        void operator()(SDL_mutex* m) const;
    };
    std::unique_ptr<SDL_mutex, MutexDeleter> mRenderMutex;
};

// The current application object, or null before the first and between one and the
// next after a restart.
extern App* gAppPtr;

// Waits the given milliseconds (clamped to what the platform delay accepts).
void Sleep(double ms);
