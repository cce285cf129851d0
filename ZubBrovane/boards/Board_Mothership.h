// Board_Mothership: board 39, "Mothership". A mothership hovers over the level casting three
// tractor beams that follow the hero; whenever he has taken a bomb they swing to where it
// lay and, once all point there, put it back. The hero carries the cannon: a bolt that hits
// the ship stuns it for a while (its beams spin, nothing is put back), and it may answer with
// homing missiles.
#pragma once

#include <array>
#include <vector>

#include "core/Geometry.h"
#include "core/Oscillator.h"
#include "game/Board.h"
#include "game/OldObjectManager.h"

class EBolt2;
class HomingMissile;

// One tractor beam, from a point of the ship out across the page.
struct MothershipBeam
{
    // Degrees, 0 up, clockwise; not kept within a turn.
    float mAngle = kStraightDown;
    // Degrees an update while the ship is stunned.
    float mSpin = 0.0f;
    // The far end, 800 px along the angle.
    Point mEnd;
    // Where it leaves the ship, from the ship's centre.
    Point mOffset;

    static constexpr float kStraightDown = 180.0f;
};

class Board_Mothership : public Board
{
public:
    // The level, the ship at its home with its three beams, and the cannon's target.
    explicit Board_Mothership(Game* game);
    // The missiles go with the board.
    ~Board_Mothership() override;

    void Update() override;
    // The board drawn its own way: the ship and its beams between the effects and the actors.
    void Draw() override;
    // Queues where the bomb lay, to be put back.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // Every cannon bolt on the board asks once an update whether it hits the ship's picture;
    // a hit stuns the ship and ends the bolt.
    void ProcessEBolt(EBolt2* bolt);
    // The ship's answer to a hit: now and then one to three homing missiles.
    void Fire();
    // One update of putting a bomb back.
    void UpdateRestoreBomb();
    void DrawMothership();

    bool Stunned() const { return mStunTicks > 0; }

    Point mHome = Point(kHomeX, kHomeY);
    Point mKnock;
    float mTilt = 0.0f;
    Point mPos = Point(kHomeX, kHomeY);
    float mBobPhase = 0.0f;
    // Beams show while it is above 0; full at 1.
    float mBeamPower = 1.0f;
    bool mBeamsOffTarget = false;
    std::array<MothershipBeam, 3> mBeams;
    // Missiles still slowing from their launch, and armed ones.
    OldObjectManager mLaunching;
    OldObjectManager mMissiles;
    bool mRestoring = false;
    Point mRestorePos;
    int mRestoreDelay = 0;
    float mRestoreGlow = 0.0f;
    int mRestoreCountdown = 0;
    int mStunTicks = 0;
    // Where taken bombs lay, oldest first, each to be put back in turn.
    std::vector<Point> mTakenBombs;
    // Paces the tracking sound of the armed missiles.
    Oscillator mTrackingBeep;

    static constexpr float kHomeX = 400.0f;
    static constexpr float kHomeY = 150.0f;
    static constexpr int kStunTicks = 400;
    static constexpr int kRestoreDelay = 100;
    static constexpr int kRestoreCountdown = 50;
    static constexpr float kBeamReach = 800.0f;
    // A beam more than this many degrees off its target is still swinging.
    static constexpr float kOnTarget = 8.0f;
    static constexpr float kTrackingPeriod = 100;

private:
    void Bob();
    void StartRestore();
    void AimBeams();
    void AimBeam(MothershipBeam& beam, Point target);
    void UpdateMissiles();
    void CollideMissiles();
    bool MissileHitsHero(HomingMissile& missile);
    void UpdateStun();
    void PutBombBack();
    void StunBy(const EBolt2& bolt);
    bool HitsShip(Point at);

    void MissileExplosion(Point at, int blasts, bool inner);
    void BoltExplosion(Point at);
    void RingOfStars(Point at);
    void LightningFlash();
    void Spark();
    void DrawBeam(const MothershipBeam& beam);
};
