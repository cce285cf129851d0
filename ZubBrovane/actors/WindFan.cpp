// WindFan: the power steps and their wobble, the hum, the dots, and the drawing.
#include "actors/WindFan.h"

#include <algorithm>
#include <cmath>

#include "audio/Sound.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "gfx/Graphics.h"
#include "gfx/SpriteStrip.h"

namespace {

// Column heights of the power steps. The last step rests as the first does, so that a fan
// winds down twice in each cycle.
constexpr float kStepPowers[WindFan::kSteps] = {0.0f, 80.0f, 190.0f, 300.0f, 420.0f, 0.0f};
// The first step change comes within this many updates; later steps last 300 to 499.
constexpr int kFirstStep = 200;
constexpr int kStepTime = 300;
constexpr int kStepTimeRange = 200;
// Below this the fan turns at its slowest and hums at its quietest.
constexpr float kStill = 1.0f;
// A power of 150 turns the blades a frame per update.
constexpr float kSpinPower = 150.0f;
constexpr float kLowPitch = 0.75f;
constexpr float kPitchRange = 0.5f;
// The target swings by the sine of the timer at 8 degrees an update: about 14 px from trough
// to peak, once every 45 updates.
constexpr float kWobbleDegrees = 8.0f;
// A fan speeds up by this much more each update, to at most kMostStep, and slows down at half
// the rate it speeds up.
constexpr float kStepGrowth = 0.01f;
constexpr float kMostStep = 2.0f;
constexpr float kSlowing = 0.5f;
// Dots rise this fast on top of their own rise; a fan this weak makes none.
constexpr float kDotRise = 8.0f;
constexpr float kDotPower = 5.0f;
constexpr float kDotAlpha = 0.5f;
// Dots fade out over the top of the column.
constexpr float kFadeReach = 50.0f;
constexpr int kGoreDots = 100;
constexpr float kGoreSpread = 2.0f;
// The column's haze: brightest along its middle and near the fan, clear two thirds of the way
// out to the column's sides (the streaks show the rest, and every pixel of haze is blended),
// thinning to a share of that higher up and fading out over its top; as strong as the fan
// blows.
constexpr float kHazeAlpha = 0.35f;
constexpr float kHazeHalfWidth = 26.0f;
constexpr float kHazeHighShare = 0.55f;
const Color kAir(0.7f, 0.9f, 1.0f, 1.0f);
// A rising dot is drawn as a streak: the 8 px dot stretched up to 1 + kStreakStretch times its
// length at full power, its head at the dot, and at least this bright. It wavers sideways by up
// to kShimmer px from frame to frame.
constexpr float kDotSize = 8.0f;
constexpr float kStreakStretch = 2.5f;
constexpr float kStreakWidth = 0.45f;
constexpr float kStreakWidthRange = 0.45f;
constexpr float kStreakAlpha = 0.3f;
constexpr float kWeakStreakShare = 0.45f;
constexpr float kShimmer = 0.75f;
// The fan picture stands a little above the centre, its base plate under it.
constexpr float kPictureRise = 4.0f;
constexpr float kPlateDrop = 8.0f;
constexpr float kPlateHeight = 5.0f;

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

} // namespace

WindFan::WindFan(Point at, SoundInstance* channel)
    : mPos(at),
      mTimer(gRand.Get(kFirstStep)),
      mLevel(gRand.Get(kSteps - 1)),
      mTargetPower(StepPower(mLevel)),
      mFrame(gRand.GetFloat(float(kFrames - 2))),
      mChannel(channel)
{}

float WindFan::StepPower(int level)
{
    return level >= 0 && level < kSteps ? kStepPowers[level] : 0.0f;
}

Rect WindFan::Blades() const
{
    return Rect(mPos.mX - kHalfWidth, mPos.mY - kColumnRise, 2.0f * kHalfWidth, kBladesHeight);
}

Rect WindFan::Column() const
{
    return Rect(mPos.mX - kHalfWidth, mPos.mY - kColumnRise - mPower, 2.0f * kHalfWidth, mPower);
}

float WindFan::Felt() const
{
    return mPower <= kStill ? kStill : mPower;
}

float WindFan::Strength() const
{
    return std::clamp(mPower / kFullPower, 0.0f, 1.0f);
}

void WindFan::Update()
{
    Spin();
    CountDown();
    Hum();
    Wobble();
    MovePower();
    MoveDots();
    Blow();
}

void WindFan::Spin()
{
    mFrame += Felt() / kSpinPower;
    while (mFrame >= float(kFrames))
        mFrame -= float(kFrames);
}

void WindFan::CountDown()
{
    if (--mTimer >= 1)
        return;
    mLevel = (mLevel + 1) % kSteps;
    mTargetPower = StepPower(mLevel);
    mTimer = kStepTime + gRand.Get(kStepTimeRange);
    mPowerStep = 0.0f;
}

// The hum starts at the fan's own level, never at full volume for an update.
void WindFan::Hum()
{
    if (!mChannel)
        return;
    const float share = Felt() / kFullPower;
    if (mChannel->IsPlaying())
        mChannel->SetVolume(share);
    else
        mChannel->Loop(share);
    mChannel->SetPitch(kLowPitch + kPitchRange * share);
}

void WindFan::Wobble()
{
    if (mTargetPower >= kStill)
        mTargetPower += std::sin(gMath.ToRadians(float(mTimer) * kWobbleDegrees));
}

void WindFan::MovePower()
{
    if (mPower < mTargetPower)
        mPower = std::min(mPower + mPowerStep, mTargetPower);
    else if (mPower > mTargetPower)
        mPower = std::max(mPower - mPowerStep * kSlowing, mTargetPower);
    mPowerStep = std::min(mPowerStep + kStepGrowth, kMostStep);
}

void WindFan::MoveDots()
{
    const float top = mPos.mY - kColumnRise - mPower;
    for (WindDot& dot : mDots)
        dot.mPos.mY -= kDotRise + dot.mRise;
    mDots.erase(std::remove_if(mDots.begin(), mDots.end(),
                               [top](const WindDot& dot) { return dot.mPos.mY < top; }),
                mDots.end());
}

void WindFan::Blow()
{
    if (mPower <= kDotPower)
        return;
    WindDot dot;
    dot.mPos = Point(mPos.mX - kHalfWidth + float(gRand.Get(int(2.0f * kHalfWidth))),
                     mPos.mY - kColumnRise);
    dot.mScale = gRand.GetFraction();
    dot.mAlpha = kDotAlpha * gRand.GetFraction();
    dot.mColor = kWhite;
    mDots.push_back(dot);
}

void WindFan::Gore()
{
    for (int i = 0; i < kGoreDots; ++i)
    {
        WindDot dot;
        const float x = mPos.mX - kHalfWidth + float(gRand.Get(int(2.0f * kHalfWidth)));
        const float y = mPos.mY - kColumnRise + gRand.GetFloat(kBladesHeight, true);
        dot.mPos = Point(x, y);
        dot.mScale = gRand.GetFraction();
        dot.mAlpha = 1.0f;
        dot.mRise = kGoreSpread * gRand.GetFraction(true);
        dot.mColor = gRand.Get(2) != 0 ? kRed : kWhite;
        mDots.push_back(dot);
    }
}

void WindFan::Draw(SpriteStrip& fan, Sprite& dotPicture, Random& drawRand) const
{
    DrawHaze();
    for (const WindDot& dot : mDots)
        DrawDot(dot, dotPicture, drawRand);
    gG.SetColor(kWhite);
    const int frame = int(mFrame);
    if (frame >= 0 && frame < fan.mCount)
        fan.mSprite[size_t(frame)].Center(mPos.mX, mPos.mY - kPictureRise);
    gG.FillRect(mPos.mX - kHalfWidth, mPos.mY + kPlateDrop, 2.0f * kHalfWidth, kPlateHeight);
}

// Each half of the column from its clear side to its bright middle, the part below the fade
// and the fading top apart.
void WindFan::DrawHaze() const
{
    if (mPower <= kDotPower)
        return;
    const float base = mPos.mY - kColumnRise;
    const float top = base - mPower;
    const float fadeFrom = std::min(top + kFadeReach, base);
    const float alpha = kHazeAlpha * Strength();
    const Color clear(kAir.mRed, kAir.mGreen, kAir.mBlue, 0.0f);
    const Color low(kAir.mRed, kAir.mGreen, kAir.mBlue, alpha);
    const Color high(kAir.mRed, kAir.mGreen, kAir.mBlue, alpha * kHazeHighShare);
    for (const float side : {-kHalfWidth, kHalfWidth})
    {
        const float edge = mPos.mX + side * kHazeHalfWidth / kHalfWidth;
        const float left = std::min(edge, mPos.mX);
        const float right = std::max(edge, mPos.mX);
        const Color& leftLow = side < 0.0f ? clear : low;
        const Color& rightLow = side < 0.0f ? low : clear;
        const Color& leftHigh = side < 0.0f ? clear : high;
        const Color& rightHigh = side < 0.0f ? high : clear;
        const Point body[4] = {Point(left, fadeFrom), Point(right, fadeFrom), Point(left, base),
                               Point(right, base)};
        const Color bodyColors[4] = {leftHigh, rightHigh, leftLow, rightLow};
        gG.FillRectEX(body, bodyColors);
        const Point fade[4] = {Point(left, top), Point(right, top), Point(left, fadeFrom),
                               Point(right, fadeFrom)};
        const Color fadeColors[4] = {clear, clear, leftHigh, rightHigh};
        gG.FillRectEX(fade, fadeColors);
    }
}

// A white dot of the wind is a streak whose tail never reaches below the column's foot; gore
// flung from the blades stays round.
void WindFan::DrawDot(const WindDot& dot, Sprite& picture, Random& drawRand) const
{
    const float base = mPos.mY - kColumnRise;
    const float top = base - mPower;
    float fade = 1.0f;
    if (dot.mPos.mY < top + kFadeReach)
        fade = 1.0f - (top + kFadeReach - dot.mPos.mY) / kFadeReach;
    const bool gore = dot.mRise != 0.0f || dot.mColor.mGreen < 1.0f;
    if (gore)
    {
        gG.SetColor(Color(dot.mColor.mRed, dot.mColor.mGreen, dot.mColor.mBlue, dot.mAlpha * fade));
        picture.DrawEx(dot.mPos.mX, dot.mPos.mY, 0.0f, dot.mScale);
        return;
    }
    const float strength = Strength();
    const float room = std::max(1.0f, (base - dot.mPos.mY) / kDotSize);
    const float stretch = std::min(1.0f + kStreakStretch * strength, room);
    const float width = kStreakWidth + kStreakWidthRange * dot.mScale;
    const float shown = (kStreakAlpha + dot.mAlpha) * fade *
        (kWeakStreakShare + (1.0f - kWeakStreakShare) * strength);
    const float x = dot.mPos.mX + drawRand.GetFloat(kShimmer, true);
    Matrix m;
    m.Scale(width, stretch, 1.0f);
    m.Translate(x, dot.mPos.mY + kDotSize * stretch / 2.0f, 0.0f);
    gG.SetColor(Color(kWhite.mRed, kWhite.mGreen, kWhite.mBlue, shown));
    picture.Draw(m);
}
