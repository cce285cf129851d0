// Board_ItsSpreading: "CONTAGIOUS", the board whose bombs are alive. At every pulse each
// resting bomb hops; once the hero has come into play, every second pulse also makes each
// hopping bomb breed a new one that hops away the other way, until the board holds 65. Bombs
// land on girders only and are lost when they leave the screen, so the player must take them
// faster than they spread.
#pragma once

#include <memory>
#include <vector>

#include "core/Geometry.h"
#include "core/Oscillator.h"
#include "game/Board.h"

class Board_ItsSpreading : public Board
{
public:
    // The living part of one bomb: where it is and how it moves. The bomb itself is a level
    // piece; the board's piece list owns it.
    struct BombSpreader
    {
        Point mPos;
        Bomb* mBomb = nullptr;
        // The bomb's serial number: a bomb that blew up is gone from the pieces, and a new
        // bomb may be made where it was.
        int mBombUID = 0;
        // Pixels per update.
        Point mVelocity;
        bool mHopping = false;
    };

    explicit Board_ItsSpreading(Game* game);

    // The board's update, then every bomb's hop, breeding and loss.
    void Update() override;
    const char* Name() override;

    // Starts a breeding hop of one bomb: a pop, and a new bomb hopping the other way unless
    // the board is full.
    void Spread(BombSpreader& s);

    // One per living bomb, in the order they were made; walked by index, since a walk both
    // drops spreaders and adds new ones, which hop in the same update.
    std::vector<std::unique_ptr<BombSpreader>> mSpreaders;
    // Each flip is a hop pulse.
    Oscillator mHopTimer;
    // The hero has been in play on this board at least once.
    bool mHeroSeen = false;
    // The next pulse breeds.
    bool mSpreadNext = true;

    static constexpr int kHopPeriod = 175;
    // No bomb is bred once the board holds more than this many, taken ones included.
    static constexpr int kMostBombsToBreed = 64;
    static constexpr float kHopSpeed = -1.5f;
    static constexpr float kGravity = 0.1f;
    static constexpr float kDrag = 0.98f;
    // A bomb stands on the girder this far below its centre.
    static constexpr float kFootY = 14.0f;
    // A landing bomb first rises this little out of the girder, then a pixel at a time.
    static constexpr float kFirstLift = 0.1f;
    static constexpr float kLift = 1.0f;
    // Breeding hops: 2 to 3 px per update upward, 1.6 times that one time in four, and
    // sideways half the upward speed.
    static constexpr float kBreedHopSpeed = 2.0f;
    static constexpr int kBigHopChance = 4;
    static constexpr float kBigHopFactor = 1.6f;
    // A bomb leaving these bounds is lost.
    static constexpr float kLostBelowY = 600.0f;
    static constexpr float kLostLeftX = -20.0f;
    static constexpr float kLostRightX = 820.0f;
    static constexpr float kPopScaleStep = 0.1f;
    static constexpr float kPopAlphaStep = 0.1f;
    static constexpr float kLoudSpread = 1.0f;
    static constexpr float kQuietHop = 0.05f;

private:
    // One update of one spreader; false when it is done with (its bomb taken, blown up or
    // lost), and `lost` is set for a lost one.
    bool UpdateSpreader(BombSpreader& s, bool pulse, bool& spread, bool& lost);
    // Moves a hopping bomb; false once it has left the screen.
    bool Fly(BombSpreader& s, bool pulse, bool& spread);
    // Starts a hop at a pulse, breeding when the pulse breeds.
    void Hop(BombSpreader& s, bool& spread);
    bool GirderUnder(const BombSpreader& s);
    // The spreader's bomb is still one of the board's pieces.
    bool StillOnBoard(const BombSpreader& s) const;
    BombSpreader& AddSpreader(Bomb* bomb);
    bool Breeds() const { return mSpreadNext && mHeroSeen; }
};
