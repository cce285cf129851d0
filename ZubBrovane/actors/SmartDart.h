// SmartDart: the game's basic dart. It enters from a random edge away from the hero, drifts
// across the page trailing smoke, and the moment it finds itself in his column or row shoots
// along that line; touching him kills him, and a close pass while he moves earns the board's
// one close-call bonus. The pop, harmless and super darts derive from it.
#pragma once

#include "core/Geometry.h"
#include "game/OldObjectManager.h"
#include "game/Player.h"

class Board;
class SpriteStrip;

// The headings of a dart, which are also the frames of its picture strip.
namespace DartDir {
enum : int
{
    Up,
    Down,
    Left,
    Right
};
} // namespace DartDir

// How a dart's muzzle ring of smoke looks: a puff every `mAngleStep` degrees, `mRadius` px
// out, each fading `mFade` times faster than a trail puff (and twice that again by chance).
struct MuzzleRing
{
    int mAngleStep;
    float mRadius;
    float mFade;
};

class SmartDart : public Player
{
public:
    // A dart entering from an edge of the page, placed away from the hero. Under the no-darts
    // cheat it is killed at once and its list deletes it unseen.
    explicit SmartDart(Board* board);
    ~SmartDart() override;

    // Its smoke, then one step of flight (Step).
    void Update() override;
    // Shadow, smoke and dart; nothing while the drawing colour's red is exactly 0.
    void Draw() override;

    // Shoots along a unit direction.
    virtual void Fire(Point direction);
    // A fired dart touched the hero, flying at `velocity`.
    virtual void HitZub(Point velocity);
    // One smoke puff behind the dart.
    virtual void AmbientSmoke();

    // The heading from the velocity: right or left by x, then down or up by y; a zero
    // velocity keeps the heading.
    void PointAtFromDir();

    // Pixels per update.
    Point mVelocity;
    int mDir = DartDir::Up;
    // The dart's own smoke puffs.
    OldObjectManager mSmoke;
    bool mFired = false;
    // Only smart and super darts pay the close call.
    bool mCloseCallAllowed = true;
    // A near miss waits mNearMissTicks updates to be paid.
    bool mNearMiss = false;
    int mNearMissTicks = 0;

    static constexpr float kEntrySpeed = 0.8f;
    static constexpr float kFireSpeed = 6.0f;
    // Entries lie 30 px beyond an edge, 20 px in from the corners along it.
    static constexpr float kEntryOutside = 30.0f;
    static constexpr float kEntryMargin = 20.0f;
    // A dart may fire only inside this rectangle (right and bottom edges outside).
    static constexpr float kFireLeft = 20.0f;
    static constexpr float kFireTop = 20.0f;
    static constexpr float kFireRight = 780.0f;
    static constexpr float kFireBottom = 500.0f;
    // In the hero's column within 6 px, in his row within 7.2 px.
    static constexpr float kColumnReach = 6.0f;
    static constexpr float kRowReach = 7.2f;
    // Its hit area, and the hero's near-miss area.
    static constexpr float kRadius = 6.0f;
    static constexpr float kNearMissX = 26.0f;
    static constexpr float kNearMissY = 37.0f;
    // The close call is paid this many updates after the last close pass.
    static constexpr int kNearMissDelay = 10;
    static constexpr int kCloseCallTime = 3000;
    static constexpr int kCloseCallScore = 5000;
    // A dart beyond these limits that flies outwards leaves once its smoke has gone.
    static constexpr float kLeaveLeft = -35.0f;
    static constexpr float kLeaveTop = -35.0f;
    static constexpr float kLeaveRight = 835.0f;
    static constexpr float kLeaveBottom = 559.0f;

protected:
    // Under the no-darts cheat a dart kills itself, whether new or already flying; true then.
    bool CheatedAway();
    // The flight after the smoke's update, as the darts that keep the smart dart's first
    // flight share it: close call, hit and near miss, drift, leaving, then smoke and aim.
    void Step();
    // Pays a waiting near miss once its count runs out, while the board still offers one.
    void PayCloseCall();
    // The hit and near-miss tests against a hero in play.
    void TestHero(ZubBrovane& hero);
    // One step at 0.5 to 1 times the velocity.
    void Drift();
    // Outside the page's limits: true, and killed once it flies outwards with no smoke left.
    bool Leaving();
    // Shoots along the hero's column or row when it lies in one of them.
    void Aim();
    // Inside the rectangle where a dart may fire.
    bool InFiringArea() const;
    // The shot's heading, speed and ring.
    void Launch(Point direction, float speed, const MuzzleRing& ring);
    // A puff at `at`, into the dart's smoke.
    void Puff(Point at);
    // Shadow, smoke and dart, the dart being `frame` of `strip` turned by `degrees`.
    void DrawDart(SpriteStrip& strip, int frame, float degrees = 0.0f);

private:
    // True when an entry at `at` keeps away from the hero.
    bool EntryAccepted(Point at) const;
};
