// Board_Shakedown: board 37, "SHAKEDOWN", an endless vertical shaft. The level is 521 px tall
// and repeats without a seam above and below itself. Until the first bomb the board stands
// still; from then on the whole level slides down the screen, ever faster, while a machine
// hums and the pieces glow in pulses. The hero must climb to stay on the screen: carried below
// the playfield he dies while bombs remain. Gears turn behind the level.
//
// Pieces, the hero and effects keep level coordinates; the level is drawn shifted down by the
// scroll, once in its own place and once a period above and below. Whenever the view moves by a
// whole period (the scroll brought back into range, the hero crossing a seam of the level, a
// new hero arriving) the hero moves with it, so that nothing changes on the page.
#pragma once

#include "core/Geometry.h"
#include "game/Board.h"

class SoundInstance;

class Board_Shakedown : public Board
{
public:
    // Makes the level wrap: ladders and ropes near its top reach over the seam, ladders near
    // its bottom reach under it, and every rope gets a hidden copy a period lower.
    explicit Board_Shakedown(Game* game);
    // The hum stops with the board.
    ~Board_Shakedown() override;

    // The board's update, then the scroll, its wraps, the speed, the hero and the glow.
    void Update() override;
    // The whole frame: the level three times over, the glow, then the actors in the view.
    void Draw() override;
    // The gears, turned by the distance scrolled.
    void DrawBackground() override;
    // The arriving ship never leaves through the bottom, where the level goes.
    bool NoSideSideShip() override { return true; }
    // Once the level slides, a new hero waits until the start point shows on the page.
    bool CanMakeZub() override;
    // The first bomb sets the level sliding.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // Where the view top lies, brought within -100 to 421 by whole periods: the start point
    // shows on the page where a hero arriving now would appear.
    float StartPhase() const;

    // How far the level is drawn down the page: a point of the level shows at its y plus the
    // scroll. Kept within a period either way.
    float mScroll = 0.0f;
    // Pixels per update; 0 until the first bomb.
    float mSpeed = 0.0f;
    // The distance scrolled in all; it turns the gears.
    float mScrolled = 0.0f;
    // The first bomb has been taken: scrolling, hum and glow pulses run.
    bool mShaking = false;
    // The level y shown at the top of the playfield, always minus the scroll, and a period
    // below it.
    float mViewTop = 0.0f;
    float mViewBottom = kPeriod;
    // The hum's channel, or null when the sound has none.
    SoundInstance* mHum = nullptr;
    // The strength of the glow over the pieces, and the updates to its next pulse.
    float mGlow = 0.0f;
    int mGlowTimer = kFirstPulseDelay;

    static constexpr float kPeriod = 521.0f;
    // Pieces within these margins of the level's top or bottom reach over the seam.
    static constexpr float kNearTop = 50.0f;
    static constexpr float kNearBottom = 512.0f;
    static constexpr float kSeamReach = 62.0f;
    static constexpr float kSpeedUp = 0.001f;
    static constexpr float kMostSpeed = 0.9f;
    // The hum from half pitch at rest to 1.25 at full speed.
    static constexpr float kRestPitch = 0.5f;
    static constexpr float kPitchRise = 0.75f;
    // Below this y on the page the hero has been carried under the playfield.
    static constexpr float kBelowPage = 540.0f;
    // Past these the hero has crossed a seam of the level.
    static constexpr float kOverTop = -25.0f;
    static constexpr float kUnderSeam = 25.0f;
    // A new hero arrives only while the start point shows this far below the view top.
    static constexpr float kArriveHighest = 50.0f;
    static constexpr float kArriveLowest = 300.0f;
    static constexpr float kPhaseLowest = -100.0f;
    // The first glow pulse fades in 180 updates; then a weaker pulse 250 updates after the
    // previous one has faded.
    static constexpr float kFirstGlow = 0.9f;
    static constexpr float kGlow = 0.35f;
    static constexpr float kGlowFade = 0.005f;
    static constexpr int kFirstPulseDelay = 100;
    static constexpr int kPulseDelay = 250;
    // The actors show down to this far below the playfield.
    static constexpr float kActorBand = 6.0f;

private:
    void WrapLevel();
    void Scroll();
    // Keeps the scroll within a period either way.
    void WrapScroll();
    // Moves the view down the level by a whole number of periods, the hero with it.
    void MoveView(float distance);
    void UpdateHero(float screenY);
    void UpdateGlow();
    // The pieces three times, a period apart, each in its own band.
    void DrawLevel(bool glow);
};
