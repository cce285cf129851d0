// Board_Heavy: the sagging girders, their spring-back and their creaks.
#include "boards/Board_Heavy.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Console.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

// The girders that give way, each picked at a point of the level, and how deep each sags.
struct SaggerRow
{
    // Pick point: a level point that lies on the girder which is to sag.
    int mX;
    int mY;
    float mMaxSag;
};

const SaggerRow kSaggers[] = {
    {483, 466, 30.0f}, {309, 466, 30.0f}, {58, 353, 110.0f}, {747, 95, 200.0f}, {31, 63, 170.0f},
    {513, 291, 64.0f}, {284, 291, 64.0f}, {348, 196, 30.0f}, {446, 196, 30.0f}, {402, 161, 30.0f},
    {344, 126, 30.0f}, {449, 126, 30.0f}, {400, 99, 30.0f},
};

} // namespace

Board_Heavy::Board_Heavy(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Heavy);
    for (const SaggerRow& row : kSaggers)
        AddSagger(row.mX, row.mY, row.mMaxSag);
}

void Board_Heavy::AddSagger(int x, int y, float maxSag)
{
    // Takes the girder found under the pick point; if nothing is there, the board just runs
    // without that sagger.
    Girder* girder = PickGameObject(x, y).mGirder;
    const char* level = BoardEntryOf(BoardId::Heavy).mLevel;
    if (!girder)
    {
        gOut.Out("Level file %s has no girder under (%d, %d); no girder sags there", level, x, y);
        return;
    }
    // Two records moving one girder would each carry the hero.
    const auto same = [girder](const SaggingGirder& s) { return s.mGirder == girder; };
    // A girder already in the list is skipped, so a second pick point on the same girder adds
    // nothing.
    if (std::any_of(mSaggers.begin(), mSaggers.end(), same))
    {
        gOut.Out("Level file %s has one girder under (%d, %d) and another sagging point; it "
                 "sags once",
                 level, x, y);
        return;
    }
    SaggingGirder s;
    s.mGirder = girder;
    // Each update sets both end points to this rest height plus the sag, so the rest height is
    // read from the first point alone.
    s.mRestY = girder->mPoints[0].mY;
    s.mMaxSag = maxSag;
    mSaggers.push_back(s);
}

const char* Board_Heavy::Name()
{
    return BoardEntryOf(BoardId::Heavy).mName;
}

void Board_Heavy::Update()
{
    Board::Update();
    for (SaggingGirder& s : mSaggers)
    {
        const bool wasLoaded = s.mLoaded;
        // SpringBack runs only when Bear has moved nothing, and it also stops when the girder is
        // loaded, so a girder held at full sag stays put.
        const bool moved = Bear(s) || SpringBack(s);
        // Runs every update, even when nothing moved, so the creak delay keeps counting down.
        Creak(s, wasLoaded);
        if (!moved)
            continue;
        Girder& girder = *s.mGirder;
        girder.mPoints[0].mY = s.mRestY + s.mSag;
        girder.mPoints[1].mY = s.mRestY + s.mSag;
        girder.Generate();
    }
}

// The hero on top of the girder sinks it, and himself with it.
bool Board_Heavy::Bear(SaggingGirder& s)
{
    // Loaded only while the hero stands on this girder and his y is more than kOnTop above its
    // current top.
    s.mLoaded =
        mHero && mHero->mStandingOn == s.mGirder && mHero->mPos.mY < s.mRestY + s.mSag - kOnTop;
    if (!s.mLoaded)
        return false;
    if (s.mMaxSag < kQuickSagBelow)
        s.mRate = 1.0f;
    // Each step closes a share of the gap left to mMaxSag, for example kSagShare times 30 when the
    // rate is 1 and a 30 px girder is still flat. The rate then grows by kRateGrowth up to 1.
    const float step = kSagShare * s.mRate;
    s.mRate = std::min(1.0f, s.mRate + kRateGrowth);
    const float sag = std::min(s.mMaxSag, s.mSag + step * (s.mMaxSag - s.mSag));
    mHero->mPos.mY += sag - s.mSag;
    const bool moved = sag != s.mSag;
    s.mSag = sag;
    return moved;
}

bool Board_Heavy::SpringBack(SaggingGirder& s)
{
    if (s.mLoaded || s.mSag == 0.0f)
        return false;
    // Once unloaded, the rate drops back, so the next load starts the sag slowly again.
    s.mRate = kStartRate;
    s.mSag *= SpringFactor(s);
    return true;
}

// Slowest while the hero is over the girder, between its ends whichever way round the level
// file gives them.
float Board_Heavy::SpringFactor(const SaggingGirder& s) const
{
    const std::vector<Point>& points = s.mGirder->mPoints;
    const float left = std::min(points[0].mX, points[1].mX);
    const float right = std::max(points[0].mX, points[1].mX);
    if (mHero && left < mHero->mPos.mX && mHero->mPos.mX < right)
        return kSpringBackUnderHero;
    // The deeper test comes first, so kDeepSpringBack covers only sags between kDeepest and
    // kDeeper.
    if (s.mSag >= kDeeper)
        return kDeeperSpringBack;
    return s.mSag > kDeepest ? kDeepSpringBack : kSpringBack;
}

void Board_Heavy::Creak(SaggingGirder& s, bool wasLoaded)
{
    // A change of load makes a sound only after the delay has run out. Stepping on plays the
    // pitched creak and stepping off plays the plain one.
    if (s.mLoaded != wasLoaded && s.mCreakDelay <= 0)
    {
        if (mApp && s.mLoaded)
            mApp->mSoundHeavy.PlayPitched(kStepOnPitch, 1.0f);
        else if (mApp)
            mApp->mSoundHeavy.Play(1.0f);
        s.mCreakDelay = kCreakDelay;
    }
    s.mCreakDelay = std::max(s.mCreakDelay - 1, 0);
}
