// Board_Heavy: board 17, "Heavy". Thirteen of its girders give way under the hero's weight:
// while he stands on one it sags, carrying him down with it, each up to its own depth, and
// when he steps off it springs back, slowly while he is still above it. A creak sounds when he
// steps on or off, never twice from one girder within 25 updates.
#pragma once

#include <vector>

#include "game/Board.h"

class Girder;

class Board_Heavy : public Board
{
public:
    // One girder that gives way, and how far it has.
    struct SaggingGirder
    {
        // A piece of the level, owned by the board's pieces.
        Girder* mGirder = nullptr;
        // The y of its first point when the board was built.
        float mRestY = 0.0f;
        float mMaxSag = 0.0f;
        float mSag = 0.0f;
        // How fast the sag grows: it starts slow on the deep girders and gathers pace.
        float mRate = kStartRate;
        // The hero stands on it.
        bool mLoaded = false;
        // Updates before it may creak again.
        int mCreakDelay = 0;
    };

    // A board whose level lacks one of the sagging girders keeps the others.
    explicit Board_Heavy(Game* game);

    // The board's update, then every sagging girder loaded or sprung back.
    void Update() override;
    const char* Name() override;

    // In the order of the board's table, those the level has.
    std::vector<SaggingGirder> mSaggers;

    static constexpr float kStartRate = 0.25f;
    // He is on top of a girder when his centre is this far above its line at least.
    static constexpr float kOnTop = 22.0f;
    // Girders shallower than this sag at full rate at once.
    static constexpr float kQuickSagBelow = 80.0f;
    // Each update a loaded girder sags by a share of what is left, 0.05 times its rate, and
    // its rate grows by 0.025 up to 1.
    static constexpr float kSagShare = 0.05f;
    static constexpr float kRateGrowth = 0.025f;
    // An unloaded girder keeps this share of its sag each update: the deeper it hangs, the
    // more slowly it springs back, and slowest while the hero is still above it.
    static constexpr float kSpringBack = 0.94f;
    static constexpr float kDeepSpringBack = 0.96f;
    static constexpr float kDeepest = 100.0f;
    static constexpr float kDeeperSpringBack = 0.98f;
    static constexpr float kDeeper = 200.0f;
    static constexpr float kSpringBackUnderHero = 0.985f;
    static constexpr int kCreakDelay = 25;
    static constexpr float kStepOnPitch = 0.75f;

private:
    void AddSagger(int x, int y, float maxSag);
    // Bears the hero standing on top of it; each returns true when the girder moved.
    bool Bear(SaggingGirder& s);
    bool SpringBack(SaggingGirder& s);
    float SpringFactor(const SaggingGirder& s) const;
    void Creak(SaggingGirder& s, bool wasLoaded);
};
