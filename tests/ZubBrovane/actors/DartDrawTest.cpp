// Darts on the screen with the game's own pictures in a window (under Xvfb): each kind of dart
// shows its own colour where it is, nose first the way it flies, in each of its four
// headings, and the super dart's second shot is turned to its heading; a dart's smoke, drawn
// in one piece, looks as its puffs drawn one by one; drawing darts takes nothing from the
// game's random numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "Rgba.h"
#include "ZubBrovaneApp.h"
#include "actors/HarmlessDart.h"
#include "actors/PopDart.h"
#include "actors/SmartDart.h"
#include "actors/SuperDart.h"
#include "boards/Board_PopDarts.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_SmokyBit.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"

namespace {

using Pixel = PagePixel;

// Where the darts are put: the middle of the playfield, away from the game's panel.
const Point kSpot(400.0f, 260.0f);
// The square around a dart that its picture lies in.
constexpr int kReach = 24;

// A dart's body, told from the page and from the orange glow of its exhaust by which
// channels lead; the fins mostly hide under the body.
using ColourTest = std::function<bool(const Pixel&)>;

bool Red(const Pixel& p)
{
    return p[0] > 120 && p[1] < p[0] * 6 / 10 && std::abs(p[1] - p[2]) < 40;
}

bool Magenta(const Pixel& p)
{
    return p[0] > 120 && p[2] > 120 && p[1] < std::min(p[0], p[2]) * 6 / 10;
}

bool Green(const Pixel& p)
{
    return p[1] > 120 && p[0] < p[1] * 65 / 100 && p[2] < p[1] * 65 / 100;
}

// The exhaust's glow behind every dart, dim over the page.
bool Glow(const Pixel& p)
{
    return p[0] > 30 && p[1] * 10 > p[0] * 4 && p[1] * 10 < p[0] * 7 && p[2] * 10 < p[0] * 35 / 10;
}

struct DartKind
{
    const char* mName;
    std::function<SmartDart*(Board_PopDarts*)> mMake;
    ColourTest mBody;
};

const DartKind kKinds[] = {
    {"smart dart", [](Board_PopDarts* b) { return new SmartDart(b); }, Red},
    {"pop dart", [](Board_PopDarts* b) { return new PopDart(b); }, Magenta},
    {"harmless dart", [](Board_PopDarts* b) { return new HarmlessDart(b); }, Green},
    {"super dart", [](Board_PopDarts* b) { return new SuperDart(b); }, Red},
};

struct Heading
{
    const char* mName;
    Point mVelocity;
};

const Heading kHeadings[] = {
    {"up", Point(0.0f, -0.8f)},
    {"down", Point(0.0f, 0.8f)},
    {"left", Point(-0.8f, 0.0f)},
    {"right", Point(0.8f, 0.0f)},
};

// The middle of the pixels of one colour around a spot, and how many there are.
struct Patch
{
    Point mCentre;
    int mCount = 0;
};

Patch Find(const FrameCapture& frame, Point around, const ColourTest& colour)
{
    Patch patch;
    Point sum;
    for (int y = int(around.mY) - kReach; y <= int(around.mY) + kReach; ++y)
        for (int x = int(around.mX) - kReach; x <= int(around.mX) + kReach; ++x)
            if (colour(frame.Pixel(x, y)))
            {
                sum += Point(float(x), float(y));
                ++patch.mCount;
            }
    if (patch.mCount > 0)
        patch.mCentre = sum / float(patch.mCount);
    return patch;
}

// Enough pixels to be the body or the glow, not a stray edge.
constexpr int kPartPixels = 12;
// The body lies ahead of the glow along the flight by more than this, and off its line by
// less than the other.
constexpr float kNoseAhead = 10.0f;
constexpr float kOffLine = 2.5f;
// The body lies about the dart's position, a little towards the nose, shaken by up to a
// pixel each way.
constexpr float kNearPosition = 6.0f;

// A puff drawn the plain way, on its own: its picture placed by its own matrix, added to the
// page at the puff's opacity.
class LonePuff : public Object
{
public:
    explicit LonePuff(const Animator_SmokyBit& puff)
        : mPos(puff.mPos), mScale(puff.mScale), mAlpha(puff.mAlpha)
    {}
    void Draw() override
    {
        gG.PushColor();
        gG.SetAdditive(true);
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, mAlpha));
        Matrix m;
        m.Scale(mScale, mScale, mScale);
        m.Translate(mPos.mX, mPos.mY, 0.0f);
        gApp->mSmokyBit.Draw(m);
        gG.SetAdditive(false);
        gG.PopColor();
    }

private:
    Point mPos;
    float mScale;
    float mAlpha;
};

class DartDraw : public LoadedAppTest
{
protected:
    void SetUp() override
    {
        LoadedAppTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Pop darts fly only on their own board; its level goes, and a black page lies
        // under the darts in place of its background.
        mPlay = std::make_unique<BoardHarness>(
            LevelText({}), 1,
            [](Game* game) {
                Board* board = new Board_PopDarts(game);
                board->mPieces.Free();
                return board;
            },
            &**sApp);
        mPlay->mBoard->mIrisOpening = false;
        mPlay->mBoard->mBackground.Load(&mPage);
    }
    Board_PopDarts* GetBoard() const { return static_cast<Board_PopDarts*>(mPlay->mBoard); }

    // A dart of the kind put at the spot, flying at the velocity with its heading from it.
    SmartDart* Put(const DartKind& kind, Point velocity)
    {
        SmartDart* dart = kind.mMake(GetBoard());
        dart->mPos = kSpot;
        dart->mVelocity = velocity;
        dart->PointAtFromDir();
        mPlay->mBoard->mActors += dart;
        return dart;
    }
    void Remove(SmartDart* dart)
    {
        mPlay->mBoard->mActors -= dart;
        delete dart;
    }

    // The body shows around the dart, ahead of the exhaust's glow along `heading`.
    static void ExpectPointing(const FrameCapture& frame, const DartKind& kind, Point heading)
    {
        const Patch body = Find(frame, kSpot, kind.mBody);
        const Patch glow = Find(frame, kSpot, Glow);
        ASSERT_GE(body.mCount, kPartPixels) << "the body's colour is not there";
        ASSERT_GE(glow.mCount, kPartPixels) << "the exhaust's glow is not there";
        const Point nose = body.mCentre - glow.mCentre;
        const float ahead = nose.mX * heading.mX + nose.mY * heading.mY;
        const float across = nose.mX * heading.mY - nose.mY * heading.mX;
        EXPECT_GT(ahead, kNoseAhead) << "the nose points (" << nose.mX << ", " << nose.mY << ")";
        EXPECT_LT(std::fabs(across), kOffLine)
            << "the nose points (" << nose.mX << ", " << nose.mY << ")";
        EXPECT_LT((body.mCentre - kSpot).Length(), kNearPosition)
            << "the body is drawn about (" << body.mCentre.mX << ", " << body.mCentre.mY << ")";
    }

    Image mPage = Solid<Image>(800, 524, {0, 0, 0, 255});
    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(DartDraw, EachKindShowsItsColoursWhereItIsNoseFirstTheWayItFlies)
{
    for (const DartKind& kind : kKinds)
        for (const Heading& heading : kHeadings)
        {
            SCOPED_TRACE(std::string(kind.mName) + " flying " + heading.mName);
            SmartDart* dart = Put(kind, heading.mVelocity);
            ExpectPointing(Frame(), kind, heading.mVelocity / heading.mVelocity.Length());
            Remove(dart);
        }
}

TEST_F(DartDraw, TheSuperDartsSecondShotIsTurnedToItsHeading)
{
    const DartKind& super = kKinds[3];
    for (float degrees : {45.0f, 160.0f, 250.0f, 330.0f})
    {
        SCOPED_TRACE(degrees);
        auto* dart = static_cast<SuperDart*>(Put(super, Point()));
        dart->mSecondFlight = true;
        dart->mAngle = degrees + 360.0f;
        const float radians = degrees * 3.14159265f / 180.0f;
        ExpectPointing(Frame(), super, Point(std::sin(radians), -std::cos(radians)));
        Remove(dart);
    }
}

// Puffs lie wholly inside the page, across its left edge and wholly beyond it: one piece or
// one by one, the same pixels light by the same amounts.
TEST_F(DartDraw, ADartsSmokeLooksAsItsPuffsDrawnOneByOne)
{
    const Point shot(14.0f, 260.0f);
    SmartDart* dart = Put(kKinds[0], Point(0.8f, 0.0f));
    dart->mPos = shot;
    dart->Fire(Point(1.0f, 0.0f));
    dart->mVelocity = Point(0.8f, 0.0f);
    dart->mPos = shot + Point(40.0f, 0.0f);
    for (int i = 0; i < 20; ++i)
        dart->AmbientSmoke();
    // The dart itself flies off the page, leaving its smoke behind.
    dart->mPos = Point(-300.0f, -300.0f);
    const FrameCapture together = Frame();

    for (Object* o : ListWalk<Object>(dart->mSmoke.mList, LIST_SITE))
        mPlay->mBoard->mBackEffects += new LonePuff(*static_cast<Animator_SmokyBit*>(o));
    dart->mSmoke.Free();
    const FrameCapture alone = Frame();

    int lit = 0;
    int differing = 0;
    for (int y = int(shot.mY) - 60; y <= int(shot.mY) + 60; ++y)
        for (int x = 0; x <= int(shot.mX) + 100; ++x)
        {
            const Pixel a = together.Pixel(x, y);
            const Pixel b = alone.Pixel(x, y);
            lit += a[0] > 20 ? 1 : 0;
            differing += NearColour(a, b, 1) ? 0 : 1;
        }
    EXPECT_GT(lit, 500) << "the smoke does not show";
    EXPECT_EQ(differing, 0) << "pixels where the smoke in one piece differs from its puffs";
}

TEST_F(DartDraw, DrawingDartsTakesNothingFromTheGamesRandomNumbers)
{
    for (const DartKind& kind : kKinds)
        Put(kind, Point(0.8f, 0.0f));
    const Random before = gRand;
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(
        std::equal(std::begin(before.mState), std::end(before.mState), std::begin(gRand.mState)) &&
        before.mIndex == gRand.mIndex)
        << "a frame's shake moved the game's random numbers on";
}

} // namespace
