// Particles: the statement language, the update's movement, statements, angle and deaths,
// and (under Xvfb) the drawing colour, scale and mirroring read back by a few pixels.
#include "gfx/Particle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "DisplayFixture.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"

namespace {

// What a compiled statement names, as offsets into the particle, for comparing records.
struct Compiled
{
    // Address of the particle field that the statement writes.
    float* target;
    // Address of the field read as the right-hand side, or null when the statement uses the
    // constant instead.
    float* source;
    float constant;
    // Kept signed so the operator values, including kNone, compare directly with Particle's own.
    signed char op;
};

// Copies each of the particle's compiled records into a Compiled, in order, so that a whole
// program compares field by field against an expected list.
std::vector<Compiled> Records(const Particle& p)
{
    std::vector<Compiled> records;
    for (const Particle::Code& c : p.mCode)
        records.push_back({c.mTarget, c.mSource, c.mConstant, c.mOperator});
    return records;
}

// Returns how many updates ran: the count of the update that killed the particle (4 for one killed
// in its fourth), or `most` when it lived through them all.
int Updates(Particle& p, int most)
{
    int n = 0;
    while (!p.mKilled && n < most)
    {
        p.Update();
        ++n;
    }
    return n;
}

} // namespace

// Every expected record points into the same particle `p`, so the addresses it yields can be
// compared directly with those that SetCode stores.
TEST(ParticleTest, StatementsCompileToFieldsOperatorsAndConstants)
{
    Particle p;
    struct Case
    {
        const char* text;
        std::vector<Compiled> records;
    };
    // Field names compile in any case ("mpos.mx"). An unreadable right-hand side compiles to the
    // constant 0. A statement naming an unknown field is dropped while the rest still compile.
    // ";;" ends compiling, but "; ;" does not. A trailing ';' adds nothing. In the last case, none
    // of the three statements compiles.
    const Case cases[] = {
        {"mColor.mAlpha -= 0.02", {{&p.mColor.mAlpha, nullptr, 0.02f, Particle::kSubtract}}},
        {"mScale*=0.5", {{&p.mScale, nullptr, 0.5f, Particle::kMultiply}}},
        {"mScale *= 0.5f", {{&p.mScale, nullptr, 0.5f, Particle::kMultiply}}},
        {"mpos.mx = 5", {{&p.mPos.mX, nullptr, 5.0f, Particle::kAssign}}},
        {"mPos.mX = mDirection.mX", {{&p.mPos.mX, &p.mDirection.mX, 0.0f, Particle::kAssign}}},
        {"mRegister[3]++", {{&p.mRegister[3], nullptr, 0.0f, Particle::kIncrement}}},
        {"mRegister[9]--", {{&p.mRegister[9], nullptr, 0.0f, Particle::kDecrement}}},
        {"mRotation /= 0", {{&p.mRotation, nullptr, 0.0f, Particle::kDivide}}},
        {"mPos.mY += -2.5", {{&p.mPos.mY, nullptr, -2.5f, Particle::kAdd}}},
        {"mColor.mRed = nonsense", {{&p.mColor.mRed, nullptr, 0.0f, Particle::kAssign}}},
        {"mScale = 1; mColor.mAlpha2 = 3; mRotation += 5",
         {{&p.mScale, nullptr, 1.0f, Particle::kAssign},
          {&p.mRotation, nullptr, 5.0f, Particle::kAdd}}},
        {"mScale = 1;;mRotation += 5", {{&p.mScale, nullptr, 1.0f, Particle::kAssign}}},
        {"mScale = 1; ;mRotation += 5",
         {{&p.mScale, nullptr, 1.0f, Particle::kAssign},
          {&p.mRotation, nullptr, 5.0f, Particle::kAdd}}},
        {"mScale = 1;", {{&p.mScale, nullptr, 1.0f, Particle::kAssign}}},
        {"mScale 2; = 4; mRegister[10] = 1", {}},
    };
    for (const Case& c : cases)
    {
        // Cleared before each case because SetCode appends to whatever code is already there.
        p.mCode.clear();
        p.SetCode(c.text);
        const std::vector<Compiled> got = Records(p);
        // ASSERT rather than EXPECT, so the loop below never indexes past the shorter list.
        ASSERT_EQ(got.size(), c.records.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_EQ(got[i].target, c.records[i].target) << c.text << " #" << i;
            EXPECT_EQ(got[i].source, c.records[i].source) << c.text << " #" << i;
            EXPECT_FLOAT_EQ(got[i].constant, c.records[i].constant) << c.text << " #" << i;
            EXPECT_EQ(got[i].op, c.records[i].op) << c.text << " #" << i;
        }
    }
}

TEST(ParticleTest, SetCodeAppendsAndOperatorNamesAreKnown)
{
    Particle p;
    p.SetCode("mScale = 2");
    p.SetCode("mRotation = 3");
    EXPECT_EQ(p.mCode.size(), 2u);
    EXPECT_EQ(Particle::GetOperatorType("*="), Particle::kMultiply);
    // "%=" is not an operator the language knows, so it maps to kNone.
    EXPECT_EQ(Particle::GetOperatorType("%="), Particle::kNone);
    EXPECT_FLOAT_EQ(Particle::GetConstantValue("1.5F"), 1.5f);
    // An empty constant text reads as 0.
    EXPECT_FLOAT_EQ(Particle::GetConstantValue(""), 0.0f);
}

TEST(ParticleTest, StatementsRunInOrderEveryUpdate)
{
    Particle p;
    // Bounds killing is off, so only movement and the statements decide the state after the two
    // updates.
    p.mNoBoundsKill = true;
    p.mDirection = Point(2, -1);
    // Per update, the particle first moves by (2, -1) and then runs the statements in order. After
    // two updates: register 0 is 2, and rotation copies it. mPos.mX is moved to 2 and then set to
    // direction 2. No statement touches mPos.mY, so it is -1 twice = -2. Register 3 is -2, and
    // green is divided by zero.
    p.SetCode("mRegister[0] ++; mRotation = mRegister[0]; mPos.mX = mDirection.mX; "
              "mRegister[3]--; mColor.mGreen /= 0");
    p.Update();
    p.Update();
    EXPECT_FLOAT_EQ(p.mRegister[0], 2.0f);
    EXPECT_FLOAT_EQ(p.mRotation, 2.0f) << "reads the register the statement before raised";
    EXPECT_FLOAT_EQ(p.mPos.mX, 2.0f) << "moved, then copied";
    EXPECT_FLOAT_EQ(p.mPos.mY, -2.0f) << "moved twice";
    EXPECT_FLOAT_EQ(p.mRegister[3], -2.0f);
    EXPECT_TRUE(std::isinf(p.mColor.mGreen)) << "a division by 0 traps nothing";
    EXPECT_FALSE(p.mKilled);
}

// Alpha and scale start at 1. Alpha goes 0.75, 0.5, 0.25, 0, so the kill comes in update 4. Scale
// goes 0.5, 0, so the kill comes in update 2. Either "no kill" flag keeps the particle through all
// 10 updates.
TEST(ParticleTest, FadingAndShrinkingKill)
{
    struct Case
    {
        const char* name;
        const char* code;
        bool noAlphaKill, noScaleKill;
        int updates; // until killed, or 10 when it lives on
    };
    const Case cases[] = {
        {"alpha reaches 0 in the fourth update", "mColor.mAlpha -= 0.25", false, false, 4},
        {"alpha kill off", "mColor.mAlpha -= 0.25", true, false, 10},
        {"scale reaches 0", "mScale -= 0.5", false, false, 2},
        {"scale kill off", "mScale -= 0.5", false, true, 10},
    };
    for (const Case& c : cases)
    {
        Particle p;
        p.mNoAlphaKill = c.noAlphaKill;
        p.mNoScaleKill = c.noScaleKill;
        p.SetCode(c.code);
        EXPECT_EQ(Updates(p, 10), c.updates) << c.name;
    }
}

// The default bounds run from -256 to -256+1312 = 1056 across and from -256 to -256+1112 = 856
// down, which is 256 past each edge of 800 by 600. A position on an edge (-256, 1056, 856)
// survives, and one a pixel beyond it is killed.
TEST(ParticleTest, BoundsKillOnlyWhollyOutside)
{
    EXPECT_EQ(Particle().mBounds, Rect(-256, -256, 1312, 1112)) << "the 800 by 600 page";
    struct Case
    {
        Point pos;
        bool killed;
    };
    const Case cases[] = {
        {{-300, 0}, true}, {{-256, 0}, false}, {{1056, 0}, false}, {{1057, 0}, true},
        {{0, -258}, true}, {{0, 856}, false},  {{0, 857}, true},
    };
    for (const Case& c : cases)
    {
        Particle p;
        p.mPos = c.pos;
        p.Update();
        EXPECT_EQ(p.mKilled, c.killed) << c.pos.mX << "," << c.pos.mY;
    }
}

// Per the cases, straight up reads 360, right 450, down 540 and left 270: 360 plus the clockwise
// degrees from up, with y growing downward.
TEST(ParticleTest, MovementAngleIsTrackedWhenNamed)
{
    struct Case
    {
        Point direction;
        float angle;
    };
    const Case cases[] = {{{0, -1}, 360}, {{1, 0}, 450}, {{0, 1}, 540}, {{-1, 0}, 270}};
    for (const Case& c : cases)
    {
        Particle p;
        p.mDirection = c.direction;
        // Naming mMovementAngle in a statement is what turns tracking on. The statement then
        // copies the angle computed in the same update.
        p.SetCode("mRegister[1] = mMovementAngle");
        EXPECT_TRUE(p.mTrackMovementAngle);
        p.Update();
        EXPECT_NEAR(p.mMovementAngle, c.angle, 1e-3f);
        EXPECT_NEAR(p.mRegister[1], c.angle, 1e-3f);
    }
    Particle quiet;
    quiet.mDirection = Point(1, 0);
    quiet.Update();
    EXPECT_EQ(quiet.mMovementAngle, 0.0f) << "not tracked unless a statement names it";
}

namespace {

// A 20 by 10 sprite, opaque white in its left half and clear in its right half.
class ParticleDrawing : public PageFrameFixture
{
protected:
    // The base setup skips when no display is available. It then returns early, so the sprite is
    // never loaded on a context that does not exist.
    void SetUp() override
    {
        PageFrameFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Image picture;
        // The 20 by 10 picture starts blank. Its left 10 columns are then filled with 255 in all
        // four bytes.
        picture.MakeBlank(20, 10, true);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                std::fill(picture.PixelAt(x, y), picture.PixelAt(x, y) + 4, 255);
        mSprite.Load(&picture);
        mParticle.mSprite = &mSprite;
        // The drawing tests read x = 95 as the left half and x = 105 as the right half, so the
        // sprite is drawn centred on this position: left half on 90..99, right half on 100..109.
        mParticle.mPos = Point(100, 100);
    }

    // Drops alpha, so the tests compare only the colour that reached the screen.
    std::array<int, 3> Rgb(int x, int y) const
    {
        const std::array<int, 4> p = ScreenPixel(x, y);
        return {p[0], p[1], p[2]};
    }

    Sprite mSprite;
    Particle mParticle;
};

} // namespace

TEST_F(ParticleDrawing, ColourIsCappedAndRestored)
{
    // Red 2 is capped to 1, so the pixel becomes 255. Green 0 and blue 1 keep the white texel's 0
    // and 255.
    mParticle.mColor = Color(2.0f, 0.0f, 1.0f, 1.0f);
    mParticle.Draw();
    EXPECT_EQ(Rgb(95, 100), (std::array<int, 3>{255, 0, 255})) << "left half, red capped at 1";
    EXPECT_EQ(Rgb(105, 100), (std::array<int, 3>{0, 0, 0})) << "right half clear";
    // Draw sets the graphics colour to the particle's colour, and it must put white back for
    // whatever draws next.
    EXPECT_EQ(gG.mColor, Color(1, 1, 1, 1)) << "white again afterwards";
}

TEST_F(ParticleDrawing, MirroredAndScaled)
{
    mParticle.mFlipX = true;
    mParticle.mScale = 2.0f;
    // At scale 2 the sprite is 40 by 20 around (100, 100), so it covers x 80..119 and y 90..109.
    // Mirrored, its opaque half moves to x 100..119.
    mParticle.Draw();
    EXPECT_EQ(Rgb(95, 100), (std::array<int, 3>{0, 0, 0})) << "the opaque half is mirrored";
    EXPECT_EQ(Rgb(115, 100), (std::array<int, 3>{255, 255, 255})) << "and twice as wide";
    // y = 108 lies beyond the unscaled bottom edge of 105, so white there shows the height doubled
    // too.
    EXPECT_EQ(Rgb(110, 108), (std::array<int, 3>{255, 255, 255})) << "and twice as high";
}

TEST_F(ParticleDrawing, NegativeAlphaDrawsNothing)
{
    mParticle.mNoAlphaKill = true;
    mParticle.SetCode("mColor.mAlpha -= 0.75");
    // Alpha goes from 1 to 0.25 and then to -0.5. mNoAlphaKill keeps the particle alive, so the
    // negative alpha reaches Draw.
    mParticle.Update();
    mParticle.Update();
    EXPECT_FALSE(mParticle.mKilled);
    EXPECT_FLOAT_EQ(mParticle.mColor.mAlpha, -0.5f);
    mParticle.Draw();
    EXPECT_EQ(Rgb(95, 100), (std::array<int, 3>{0, 0, 0}));
}
