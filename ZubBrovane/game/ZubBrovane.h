// ZubBrovane: the hero the player steers, one per board at a time. He arrives by ship,
// energizes, then runs, jumps, climbs ladders and chains, slides down ropes and swims, finding
// the level pieces only through the board's single-pixel probe, and takes every bomb he comes
// near. His copies and the tutorial's demonstration hero derive from him.
#pragma once

#include "core/BSpline.h"
#include "core/Geometry.h"
#include "core/Oscillator.h"
#include "game/Board.h"
#include "game/OldObjectManager.h"
#include "game/Player.h"

class Bomb;
class Chain;
class GameObject;
class Girder;
class Ladder;
class Rope;
class RopeWiggler;

namespace HeroMode {
enum : int
{
    Walk,
    Ladder,
    Chain,
    Rope,
    Jump,
    Energize,
    Dying,
    Cannon,
    Gun,
    GunClimb
};
} // namespace HeroMode

namespace DeathType {
enum : int
{
    Fall,
    Dart,
    DeathRay,
    Explosion,
    HotBall,
    Hailstone,
    LaserBolt,
    Squid,
    Fireball,
    Ice,
    Phage,
    Steam
};
} // namespace DeathType

// The hero's five controls for one update, indexed by Control::Up .. Control::Jump: whether
// each is held, and whether it changed in this update. A control both held and changed is a
// new press.
struct ControlState
{
    static constexpr int kCount = 5;

    bool Held(int control) const { return mHeld[control]; }
    bool Pressed(int control) const { return mHeld[control] && mChanged[control]; }
    bool AnyHeld() const;
    bool SidewaysHeld() const;
    void Clear();

    bool mHeld[kCount] = {};
    bool mChanged[kCount] = {};
};

class ZubBrovane : public Player
{
public:
    ZubBrovane();
    ~ZubBrovane() override;

    void Update() override;
    // Draws his own objects (the rope wigglers, which bend the rope they shake).
    void Draw() override;
    // Refused while he energizes and while he departs a completed board; otherwise he lets go
    // of the rope hiss he holds and is marked killed.
    void Kill() override;
    // Called for every untaken bomb within reach before the board is told; the copies use it.
    virtual void PassoverBomb(GameObject* bomb);
    // The end of a death: a life lost in survival, the game told, the board's hook.
    virtual void FinishDeath();
    // Fills mControls for this update from the application's control states.
    virtual void GetControls();

    // In play: alive, present, moved since he appeared, neither energizing nor dying.
    bool InPlay() const;

    // Mode changes.
    void GoJumpMode(bool hop, bool sound);
    void GoLadderMode(Ladder* ladder, bool snap);
    void GoEnergizeMode();
    void GoChainMode(Chain* chain, float strength);
    void GoRopeMode(Rope* rope, bool fromSide);
    // A ship ride: false brings him to his position, true takes him away from it.
    void GoShipMode(bool depart);
    // Raises the cannon, aimed level, and starts its charge.
    void GoCannonMode();
    // Fires the gun, standing or from the ladder, and holds him for the shot.
    void GoGunMode(bool fromLadder);

    // The fall death: flung up spinning, then off the bottom of the page; with bounces he
    // may hit up to two more girders on the way.
    void DeathByFalling(bool withBounces);

    // Motion and mode.
    float mVelocityY = 0.0f;
    int mMode = HeroMode::Jump;
    int mLastMode = HeroMode::Walk;
    bool mPresent = false;
    bool mAlive = true;
    bool mHasMoved = false;
    Point mPrevPos;
    // 1 facing right, 0 left.
    int mFacing = 1;
    float mSpeedFactor = 1.0f;
    bool mKeepSpeed = false;
    bool mInWater = false;
    Girder* mStandingOn = nullptr;
    float mThrowSpeed = 0.0f;
    float mPushWeight = 0.0f;
    float mPushSpeed = 0.0f;
    float mRunFrame = 0.0f;
    float mLastRunFrame = 0.0f;
    bool mFootsteps = true;

    // Ladders, chains and ropes.
    Point mLadderAnchor;
    int mLadderGrabDelay = 0;
    int mChainGrabDelay = 0;
    int mRopeGrabDelay = 0;
    float mClimbDir = 0.0f;
    // Where and which way he last fired the gun from a ladder.
    float mLadderShotY = kNoLadderShot;
    Point mLadderShotDir;
    Rope* mRope = nullptr;
    Point mRopeGrabPoint;
    int mRopeTicks = 0;
    float mSlideFrame = 0.0f;
    Chain* mChain = nullptr;
    Point mChainGrabPoint;
    float mChainFrame = 0.0f;
    bool mNearChainTop = false;
    RopeWiggler* mWiggler = nullptr;
    // His own objects: the wigglers of the ropes and chains he took.
    OldObjectManager mEffects;

    // Ship and energize.
    bool mInShip = false;
    bool mShipArriving = false;
    int mShipLeg = 0;
    BSpline mShipPath;
    float mShipT = 0.0f;
    Point mShipPos;
    Point mShipPrevPos;
    float mShipShake = 0.0f;
    bool mLongEnergize = false;
    int mEnergizeTicks = 0;
    Oscillator mEnergizeBlink;
    static constexpr int kEnergizeBlinkPeriod = 16;

    // Weapons: boards that hand one out set the flag.
    bool mHasCannon = false;
    bool mHasGun = false;
    int mCannonAim = kAimLevel;
    int mCannonTicks = 0;
    int mCannonCooldown = 0;
    int mGunTicks = 0;
    int mModeBeforeGun = HeroMode::Walk;
    float mShotPitch = 1.0f;

    // Deaths.
    int mDeathType = DeathType::Fall;
    int mDeathPose = 0;
    int mDeathTicks = 0;
    Point mDeathVelocity;
    float mDeathSpin[3] = {};
    bool mDoomed = false;
    bool mCanDeathDefy = true;

    ControlState mControls;
    // A copy that never collects bombs for the board.
    bool mIsClone = false;
    // Looks for bombs even in updates in which he did not move (boards whose bombs move).
    bool mAlwaysCheckBombs = false;
    // He counts among the users of the shared rope hiss.
    bool mHoldsRopeHiss = false;

    static constexpr float kNoLadderShot = -9999.0f;
    // The cannon's aims.
    static constexpr int kAimDown = 0;
    static constexpr int kAimLevel = 1;
    static constexpr int kAimUp = 2;

protected:
    // One update of a death; only the fall is built so far.
    void UpdateD();

private:
    // The single-pixel probe, at whole pixels (x + 0.5 and y + 0.5 truncated) plus offsets.
    PickResult Probe(int dx, int dy) const;
    PickResult ProbeAt(int x, int y) const;
    static bool IsFloor(const PickResult& pick);
    // Where a ladder, rope or chain begins: its first point.
    static Point FirstPoint(const GameObject* piece);
    int ProbeX() const;
    int ProbeY() const;

    // The steps of one update, in order.
    void UpdateWater();
    void MakeSplash();
    void AddBubble(Point at, float scale, float surfaceTicks);
    void UpdateControlsAndTimers();
    void UpdateRopeHiss();
    void TakeRopeHiss();
    void ReleaseRopeHiss();
    void UpdateShip();
    void ShipHandOver();
    void AddShipPuff(Point at, Point offset, float scaleBase, float scaleRange, float alphaStep);
    Point BehindShip() const;
    void UpdateGun();
    void UpdateCannon();
    void FireCannon();
    void GunFlash(Point at);
    void UpdateEnergize();
    // Returns false when a landing killed him and the update ends.
    bool UpdateFall(PickResult& feet);
    void UpdateWalk(const PickResult& feet);
    void WalkSideways(const PickResult& feet);
    void AdvanceRunFrame();
    void TakeLadderAt(const PickResult& pick);
    void UpdateLadder();
    void UpdateRope();
    void UpdateChain();
    void UpdateJump();
    void CatchLadder(int probeDy);
    void StopAtWalls(float x0);
    bool WallAhead(int side) const;
    void TakeBombs(Point start);

    void UpdateFallDeath();
    void FallDeathEffects();
};
