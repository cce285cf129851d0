// ZubBrovane: the hero the player steers, one per board at a time. He arrives by ship,
// energizes, then runs, jumps, climbs ladders and chains, slides down ropes and swims, finding
// the level pieces only through the board's single-pixel probe, and takes every bomb he comes
// near. His copies and the tutorial's demonstration hero derive from him.
#pragma once

#include "core/BSpline.h"
#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Matrix.h"
#include "core/Oscillator.h"
#include "game/Board.h"
#include "game/OldObjectManager.h"
#include "game/Player.h"

class Ball;
class Bomb;
class FireBall;
class Chain;
class GameObject;
class Girder;
class Ladder;
class Rope;
class RopeWiggler;
class Animator_Bubble;
class Animator_Sprite;
class Sprite;
class SpriteStrip;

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

// The hero's pictures, in the order of his picture table. The copies replace some entries
// with recoloured pictures, and every drawing goes through the table.
namespace HeroPicture {
enum : int
{
    Run,
    RunCannon,
    RunGun,
    Standing,
    StandingCannon,
    StandingGun,
    StandingGunRecoil,
    StandingGunUp,
    StandingGunDown,
    Climb,
    ClimbCannon,
    Jump,
    JumpCannon,
    Slide,
    Chain,
    Ship,
    Broken,
    AimCannon,
    Burnt,
    ClimbGun,
    Shock,
    Energize,
    Count
};
} // namespace HeroPicture

// One entry of the picture table: a single picture or a strip of frames, borrowed from the
// application.
struct HeroPictureRef
{
    HeroPictureRef() = default;
    HeroPictureRef(Sprite* sprite) : mSprite(sprite) {}
    HeroPictureRef(SpriteStrip* strip) : mStrip(strip) {}

    // Frame `index` of a strip (null outside it), or the single picture whatever the index.
    Sprite* Frame(int index) const;

    Sprite* mSprite = nullptr;
    SpriteStrip* mStrip = nullptr;
};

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
    // His own objects (the rope wigglers, which bend the rope they shake), his picture for the
    // mode or the death, and the ship over him while he rides it (ZubBrovaneDraw.cpp).
    void Draw() override;
    // Refused while he energizes and while he departs a completed board; otherwise he lets go
    // of the rope hisses he holds and is marked killed.
    void Kill() override;
    // Called for every untaken bomb within reach before the board is told; the copies use it.
    virtual void PassoverBomb(GameObject* bomb);
    // The end of a death: a life lost in survival, the game told, the board's hook.
    virtual void FinishDeath();
    // Fills mControls for this update from the application's control states.
    virtual void GetControls();

    // In play: alive, present, moved since he appeared, neither energizing nor dying.
    bool InPlay() const;
    // Moves him by d with every place he keeps (his ship and its path, the anchors of what he
    // holds), for a board that shifts its coordinates under him without moving him on the page.
    void MoveBy(Point d);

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

    // The deaths, each called by what kills him (ZubBrovaneDeaths.cpp); all but the last
    // three set the Dying mode and play out in UpdateD.
    // The fall: flung up spinning, then off the bottom of the page; with bounces he may hit
    // up to two more girders on the way.
    void DeathByFalling(bool withBounces);
    // Crushed by rubble: a fall without drift.
    void DeathByRubble();
    // Shot by a laser bolt flying at `velocity`: flung up spinning, drifting with the bolt.
    void DeathByLBolt(Point velocity);
    // Blown away from a blast, never downward; he smokes until he leaves the page.
    void DeathByExplosion(Point blast);
    // Burnt by a hailstone: he shivers in place, then drops off the page.
    void DeathByHailstone();
    // Burnt by a hot steel ball: his body shrinks onto the ball and rides along with it,
    // which swells, until he is gone or low on the page.
    void DeathByHotBall(Ball* ball);
    // Scalded by a steam jet at `jet`: pushed slowly away from it while he cooks.
    void DeathBySteam(Point jet);
    // Electrocuted by a dart flying at `velocity`, which knocks him by twice that.
    void DeathByDart(Point velocity);
    // Eaten by phages.
    void DeathByPhage();
    // Rayed in `color`; only a hero in play is hit. He narrows to a line and vanishes.
    void DeathByDeathRay(Color color);
    // Frozen into an ice cube that slides down girders; a hard landing breaks him free.
    void DeathByIce();
    // Carried off in flames by a fireball, level with it, until it bursts or leaves the page
    // and drops him into a fall death; he smokes until he is gone.
    void DeathByFireball(FireBall* fireball);
    // Swallowed: hidden at once; the creature ends him with Kill after its own catch.
    void DeathBySquid();
    void DeathByManOWar();
    // Seized by a robot: hidden, until the robot throws him with DeathByRobotFinish.
    void DeathByRobot();
    // Thrown by the robot from `at` at `speed` sideways: visible again, without control, and
    // the landing kills him.
    void DeathByRobotFinish(Point at, float speed);
    // Not a death: a pop dart knocks him into the air, pushed to a random side.
    void DeathByPopDart();
    // Removed at once, without a death picture, for traps that take him away.
    void InstantDeath();
    // A ring of 18 stars around him at about `radius`, flying outward at `speed` times
    // their usual speed.
    void CircleOfStars(float radius, float speed = 1.0f);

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
    // Whether losing this one costs the board its flawless bonus: false for the walkers that
    // only carry a bomb.
    bool mSpoilsFlawless = true;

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
    // The frame of the broken picture he falls in.
    int mDeathPose = 0;
    int mDeathTicks = 0;
    Point mDeathVelocity;
    // Where a death holds him (hailstone, steam), and the jet that pushes him away.
    Point mDeathAnchor;
    Point mJetPos;
    // The hot ball that carries him as he burns, and where he was beside it when it hit; the
    // ball lets go of him if it goes first.
    Ball* mCarrier = nullptr;
    Point mBallOffset;
    // A fireball carries him: its serial number (he finds it in the front effects each update),
    // and whether he smokes, which lasts through the fall that follows.
    int mFireballUID = 0;
    bool mFireballCarry = false;
    // The death ray's colour, and how far his picture has narrowed (1.5 down to 0).
    Color mDeathColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    float mDeathFade = 0.0f;
    // Degrees; the first turns his picture, the dart death turns the stars by all three.
    float mDeathSpin[3] = {};
    // The frame of the broken picture while a robot throws him; -1 when not thrown.
    int mThrownPose = kNotThrown;
    // The landing kills him whatever his speed.
    bool mDoomed = false;
    // The ice cube's sideways slide and the slope under it in the previous update (as
    // GridSlope tells it).
    float mCubeSlide = 0.0f;
    int mCubeSlope = 0;
    bool mCanDeathDefy = true;

    // Drawing: Draw shows him only while set; the picture and transform of his latest pose,
    // which some deaths draw again.
    bool mDrawn = true;
    Sprite* mLastSprite = nullptr;
    Matrix mLastMatrix;
    HeroPictureRef mSprites[HeroPicture::Count];
    // The charged cannon's glow blinks with it.
    Oscillator mCannonBlink;
    static constexpr int kCannonBlinkPeriod = 5;

    ControlState mControls;
    // A copy that never collects bombs for the board.
    bool mIsClone = false;
    // Looks for bombs even in updates in which he did not move (boards whose bombs move).
    bool mAlwaysCheckBombs = false;
    // He counts among the users of the shared rope hiss, and of its low twin that a sliding
    // ice cube holds.
    bool mHoldsRopeHiss = false;
    bool mHoldsLowHiss = false;

    // The frame of the climbing pictures, from how far he is below `fromY`; the hologram
    // camera records it too.
    int ClimbFrame(float fromY) const;

    static constexpr float kNoLadderShot = -9999.0f;
    static constexpr int kNotThrown = -1;
    // The cannon's aims.
    static constexpr int kAimDown = 0;
    static constexpr int kAimLevel = 1;
    static constexpr int kAimUp = 2;

protected:
    // Draws a picture through a transform; the poses of his modes are remembered.
    void DrawPicture(Sprite* picture, const Matrix& m, bool remember);
    // The transform of a picture at a point, turned by `degrees`; a mirrored picture is
    // turned around when he faces right.
    Matrix Posed(Point at, bool mirrored, float degrees = 0.0f) const;
    // One update of a death (ZubBrovaneDying.cpp).
    void UpdateD();
    // The picture of the death (ZubBrovaneDraw.cpp).
    void DrawD();
    // The slope of the girder under an ice cube: 0 none, 1 falling to the right, 2 falling to
    // the left or level.
    int GridSlope();
    // Lifts an ice cube out of any girder it has sunk into.
    void BumpCubeToGirder();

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
    Animator_Bubble* AddBubble(Point at, float scale, float surfaceTicks);
    void UpdateControlsAndTimers();
    // The rope hiss follows his slide; the low hiss goes once he is out of the ice cube.
    void UpdateHisses();
    void TakeRopeHiss();
    void ReleaseRopeHiss();
    void UpdateShip();
    void ShipHandOver();
    // A puff drifting out from where it started, `offset` from its centre.
    Animator_Sprite* AddDriftPuff(Sprite* sprite, Point at, Point offset, float scaleBase,
                                  float scaleRange, float alphaStep);
    // A ring of 18 drifting puffs 30 to 59 px around a centre, in the back effects.
    void PuffRing(Sprite* sprite, Point centre, float alphaStep, Color color);
    Point BehindShip() const;
    void UpdateGun();
    void UpdateCannon();
    void FireCannon();
    void GunFlash(Point at);
    void UpdateEnergize();
    // Returns false when a landing killed him and the update ends.
    bool UpdateFall(PickResult& feet);
    // The feet probes `dy` rows below where he is: the far foot's pick, the girder he
    // stands on, and whether he can land there (a floor under the far foot and under one of
    // the near ones).
    struct FeetProbe
    {
        PickResult mFeet;
        Girder* mGirder = nullptr;
        bool mCanLand = false;
    };
    FeetProbe FeetAt(int dy) const;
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

    void TakeLowHiss();
    void ReleaseLowHiss();

    // ZubBrovaneDeaths.cpp and ZubBrovaneDying.cpp.
    void StartDying(int type);
    void Flash();
    void FallDeathEffects();
    void EndDeath();
    void UpdateFallDeath();
    void UpdateDartDeath();
    void UpdateDeathRayDeath();
    void UpdateExplosionDeath();
    void UpdateHailstoneDeath();
    void UpdateHotBallDeath();
    void UpdateIceDeath();
    void SlideDownGirder(int slope);
    void BreakTheIce();
    void AddIceSparkle(float raise, Point velocity, float alphaStep);
    void UpdatePhageDeath();
    void UpdateFireballDeath();
    void FireballSmoke();
    void UpdateSteamDeath();
    Animator_Sprite* AddPuff(OldObjectManager& list, Point at);

    // ZubBrovaneDraw.cpp.
    void DrawPose();
    void DrawWalking();
    void DrawClimbing();
    void DrawCannon();
    void DrawShip();
    void DrawDartDeath();
    void DrawDeathRayDeath();
    void DrawHotBallDeath();
    void DrawIceDeath();
};
