// WindFan: a floor fan of the windy board. It steps through its powers on a random timer and
// blows a column of air straight up, as high as its power, with dots rising in it to show the
// wind; its hum grows louder and higher with the power. The column shows as a haze over the
// fan, its dots as streaks rising through it, both stronger and the streaks longer the harder
// the fan blows. The board owns its fans, lifts a hero inside a column and feeds a dying one
// to the blades.
#pragma once

#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

class Random;
class SoundInstance;
class SpriteStrip;
class Sprite;

struct WindDot
{
    Point mPos;
    float mScale = 1.0f;
    float mAlpha = 1.0f;
    // Its alpha is not used; the dot's own alpha fades it.
    Color mColor;
    // Speed up on top of the wind's own.
    float mRise = 0.0f;
};

class WindFan
{
public:
    // A fan at `at` on a random step and timer, humming on `channel` (borrowed; null for
    // silence). Draws from the game's generator.
    WindFan(Point at, SoundInstance* channel);

    // One update: the spin, the step timer, the hum, the power and the dots.
    void Update();
    // The column's haze and its dots, then the fan and its base plate in front of the air
    // coming out of it; in white afterwards. The streaks waver by the drawing's own generator.
    void Draw(SpriteStrip& fan, Sprite& dot, Random& drawRand) const;

    // The blades, where a dying hero is chopped, and the column of air over them.
    Rect Blades() const;
    Rect Column() const;
    // A burst of gore from the blades: red and white dots flung up the column.
    void Gore();

    // The column height the power steps aim at; 0 for the resting steps.
    static float StepPower(int level);

    Point mPos;
    int mTimer;
    // Power step, 0 to kSteps - 1.
    int mLevel;
    float mTargetPower;
    // Column height, pixels.
    float mPower = 0.0f;
    float mPowerStep = 0.0f;
    // Frame of the spinning-blade strip, 0 to kFrames.
    float mFrame;
    SoundInstance* mChannel;
    std::vector<WindDot> mDots;

    static constexpr int kSteps = 6;
    static constexpr int kFrames = 41;
    static constexpr float kHalfWidth = 39.0f;
    // The column rises from this far above the fan's centre.
    static constexpr float kColumnRise = 10.0f;
    static constexpr float kBladesHeight = 20.0f;
    // The highest column, which the hum's volume and pitch are measured against.
    static constexpr float kFullPower = 420.0f;
    // A fan this strong chops.
    static constexpr float kChopPower = 100.0f;

private:
    void Spin();
    void CountDown();
    void Hum();
    void Wobble();
    void MovePower();
    void MoveDots();
    void Blow();
    // The power as the spin and hum feel it: never quite still.
    float Felt() const;
    // The power as a share of the strongest, 0 to 1: how strongly the column shows.
    float Strength() const;
    void DrawHaze() const;
    void DrawDot(const WindDot& dot, Sprite& picture, Random& drawRand) const;
};
