// Board 15: the eleven jets start as the level's pipes hold them and every bomb taken or
// finished death switches them all; a blowing plume kills at its edges and a quiet one never;
// a bomb taken inside a quiet plume kills in that same update; a steam death switches the jets
// only once it has finished; the hiss is silent after a switch, full 100 updates later and
// never louder, and it stops with the board; the level's bombs lie clear of every plume.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "AudibleBoard.h"
#include "AudioFixtures.h"
#include "BoardHarness.h"
#include "BoardPieces.h"
#include "PieceApp.h"
#include "audio/Audio.h"
#include "audio/Sound.h"
#include "boards/Board_Sauna.h"
#include "core/Math.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/GameObject.h"
#include "game/Player.h"
#include "game/ZubBrovane.h"
#include "platform/Platform.h"

namespace {

// The hero stands with his centre this far above the girder under him.
constexpr float kStanding = 28.6f;
// Blowing at the start, in the jets' order.
const bool kStartsOn[Board_Sauna::kJetCount] = {true, false, true,  false, true, false,
                                                true, true,  false, false, true};

struct Sauna
{
    Board_Sauna& B() const { return *static_cast<Board_Sauna*>(h.mBoard); }
    // The hero arrived, then put in play standing at a spot.
    ZubBrovane* HeroAt(Point at)
    {
        EXPECT_TRUE(h.ArriveHero());
        h.PlaceHero(at);
        h.Hero()->mHasMoved = true;
        return h.Hero();
    }
    bool Scalded() const
    {
        ZubBrovane* hero = h.Hero();
        return hero && hero->mMode == HeroMode::Dying && hero->mDeathType == DeathType::Steam;
    }
    void ExpectJets(bool switched) const
    {
        for (int i = 0; i < Board_Sauna::kJetCount; ++i)
            EXPECT_EQ(B().mJets[size_t(i)].mOn, kStartsOn[i] != switched) << "jet " << i + 1;
    }

    BoardHarness h{BoardId::Sauna, 1};
};

TEST(Board_Sauna, EveryBombAndEveryFinishedDeathSwitchesAllTheJets)
{
    Sauna s;
    EXPECT_STREQ(s.B().Name(), "THE SAUNA");
    EXPECT_EQ(s.B().mHeroStart, Point(350.0f, 330.0f));
    EXPECT_EQ(s.B().mJets[4].mPos, Point(774.0f, 178.0f));
    EXPECT_EQ(s.B().mJets[4].mAngle, -90.0f);
    s.ExpectJets(false);
    // Bombs and deaths in any mix: an odd count leaves every jet opposite to its start.
    const bool byBomb[] = {true, true, false, true, false, false, true};
    for (size_t i = 0; i < std::size(byBomb); ++i)
    {
        if (byBomb[i])
        {
            Bomb bomb;
            s.B().GotBomb(&bomb);
        }
        else
            s.B().FinishDeathCallback();
        s.ExpectJets(i % 2 == 0);
    }
}

struct PlumeCase
{
    const char* mName;
    Point mHero;
    bool mScalded;
};

// Jet 1 blows up from (439, 114), jet 5 left from (774, 178), jet 4 (quiet) right from
// (263, 178); the hero's body is 11 px wide and 22 px tall either side of his centre.
const PlumeCase kPlumes[] = {
    {"jet 1, inside its side", {432.0f, 143.0f - kStanding}, true},
    {"jet 1, clear of its side", {425.0f, 143.0f - kStanding}, false},
    {"jet 1, clear of its other side", {453.0f, 143.0f - kStanding}, false},
    {"jet 5, at its end", {677.0f, 205.0f - kStanding}, true},
    {"jet 5, clear of its end", {670.0f, 205.0f - kStanding}, false},
    {"jet 5, by its nozzle", {765.0f, 205.0f - kStanding}, true},
    {"jet 4 is quiet", {310.0f, 205.0f - kStanding}, false},
    {"the start, far from every jet", {350.0f, 330.0f}, false},
};

TEST(Board_Sauna, ABlowingPlumeKillsAHeroItTouchesAndAQuietOneNever)
{
    for (const PlumeCase& c : kPlumes)
    {
        Sauna s;
        s.HeroAt(c.mHero);
        s.h.Step();
        EXPECT_EQ(s.Scalded(), c.mScalded) << c.mName;
    }
}

TEST(Board_Sauna, ABombTakenInAQuietPlumeKillsInThatUpdate)
{
    Sauna s;
    // The level keeps its bombs clear of every plume; this one is moved into jet 4's, quiet
    // until a switch.
    Bomb* bomb = BombAt(s.B(), Point(410.0f, 180.0f));
    ASSERT_NE(bomb, nullptr);
    const Point bombAt(310.0f, 180.0f);
    bomb->mPos = bombAt;
    // He takes a bomb only as he moves, so he steps onto it.
    s.HeroAt(Point(bombAt.mX - 4.0f, 205.0f - kStanding));
    s.h.Step("R");
    EXPECT_TRUE(bomb->mTaken);
    EXPECT_TRUE(s.B().mJets[3].mOn);
    EXPECT_TRUE(s.Scalded());
}

// A bomb under a plume could never be taken and left alive: the hero reaches it only while
// that jet is quiet, and his take starts it. Wherever he stands within reach of a bomb, on its
// girder, every plume misses him with the jets either way.
TEST(Board_Sauna, EveryBombOfTheLevelIsTakenClearOfEveryPlume)
{
    Sauna s;
    const Point radii(Player::kHeroBodyX, Player::kHeroBodyY);
    const float reach = 20.0f;
    const float bombAboveGirder = 25.0f;
    int bombs = 0;
    for (int i = 0; i < s.B().mPieces.mList.mCount; ++i)
    {
        const auto* piece = static_cast<const GameObject*>(s.B().mPieces.mList.mData[i]);
        if (piece->mType != PieceType::Bomb)
            continue;
        ++bombs;
        const Point bomb = piece->mPoints[0];
        for (float dx = -reach; dx <= reach; dx += 1.0f)
        {
            const Point hero(bomb.mX + dx, bomb.mY + bombAboveGirder - kStanding);
            for (const Board_Sauna::SteamJet& jet : s.B().mJets)
                EXPECT_FALSE(gMath.EllipseIntersectLine(hero, radii,
                                                        Line(jet.mPos, Board_Sauna::PlumeEnd(jet))))
                    << "the bomb at " << bomb.mX << "," << bomb.mY << ", the hero " << dx
                    << " px beside it, the jet at " << jet.mPos.mX << "," << jet.mPos.mY;
        }
    }
    EXPECT_GT(bombs, 0);
}

TEST(Board_Sauna, ASteamDeathSwitchesTheJetsOnlyOnceItHasFinished)
{
    Sauna s;
    s.HeroAt(Point(439.0f, 143.0f - kStanding));
    s.h.Step();
    ASSERT_TRUE(s.Scalded());
    int updates = 1;
    while (s.B().mJets[0].mOn && updates < 1000)
    {
        EXPECT_TRUE(s.Scalded()) << "the jets switched while he was still dying, update "
                                 << updates;
        s.h.Step();
        ++updates;
    }
    s.ExpectJets(true);
    EXPECT_GT(updates, 2);
    EXPECT_FALSE(s.B().HeroInPlay());
}

TEST(Board_Sauna, TheHissRisesFromSilenceAfterEachSwitchToFullAndNoFurther)
{
    Sauna s;
    ASSERT_NE(s.B().mHiss, nullptr);
    SoundInstance& hiss = *s.B().mHiss;
    const struct
    {
        int mUpdates;
        float mVolume;
    } cases[] = {{1, 0.01f}, {50, 0.5f}, {100, 1.0f}, {101, 1.0f}, {400, 1.0f}};
    for (int round = 0; round < 2; ++round)
    {
        s.B().FinishDeathCallback();
        EXPECT_EQ(hiss.mVolume, 0.0f) << "silent at the switch";
        int update = 0;
        for (const auto& c : cases)
        {
            s.h.Run(c.mUpdates - update);
            update = c.mUpdates;
            EXPECT_NEAR(hiss.mVolume, c.mVolume, 0.001f) << "round " << round << ", " << update;
        }
    }
}

// The hiss through the audio engine, open on a device that plays nowhere.
class HissingSauna : public AudibleBoard
{
protected:
    void SetUp() override
    {
        AudibleBoard::SetUp();
        Play(BoardId::Sauna);
    }
    Board_Sauna& B() { return *static_cast<Board_Sauna*>(mPlay->mBoard); }
};

TEST_F(HissingSauna, TheHissLoopsAtHalfPitchNeverPastFullAndStopsWithTheBoard)
{
    ASSERT_NE(B().mHissSound.mSample, 0u) << "the board loads its own hiss";
    ASSERT_NE(B().mHiss, nullptr);
    SoundInstance& hiss = *B().mHiss;
    Mixer& mixer = gAudio.GetMixer();
    mPlay->Run(300);
    EXPECT_TRUE(hiss.IsPlaying());
    EXPECT_TRUE(hiss.mLooping);
    float rate = 0.0f;
    EXPECT_TRUE(mixer.GetRate(hiss.mChannel, rate));
    EXPECT_NEAR(rate / hiss.mInfo.mRate, 0.5f, 0.001f);
    float volume = 0.0f;
    EXPECT_TRUE(mixer.GetVolume(hiss.mChannel, volume));
    EXPECT_NEAR(volume, 1.0f, 0.001f);
    const AudioHandle channel = hiss.mChannel;
    mPlay.reset();
    EXPECT_FALSE(mixer.IsPlaying(channel)) << "the board has gone";
}

} // namespace
