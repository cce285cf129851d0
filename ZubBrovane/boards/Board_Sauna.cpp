// Board_Sauna: the jets, their plumes, their steam, the switch and the hiss.
#include "boards/Board_Sauna.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Player.h"
#include "game/ZubBrovane.h"

namespace {

// The jets as the level's pipes hold them: position, angle and whether each blows at first.
const Board_Sauna::SteamJet kJets[Board_Sauna::kJetCount] = {
    {{439.0f, 114.0f}, 0.0f, true},   {{620.0f, 116.0f}, 0.0f, false},
    {{157.0f, 118.0f}, 0.0f, true},   {{263.0f, 178.0f}, 90.0f, false},
    {{774.0f, 178.0f}, -90.0f, true}, {{542.0f, 241.0f}, 0.0f, false},
    {{144.0f, 365.0f}, 0.0f, true},   {{75.0f, 371.0f}, -90.0f, true},
    {{119.0f, 483.0f}, 15.0f, false}, {{474.0f, 511.0f}, 0.0f, false},
    {{659.0f, 523.0f}, 0.0f, true},
};

// A steam puff leaves the nozzle's mouth and drifts out along the plume, growing and fading.
constexpr float kPuffStart = 15.0f;
constexpr float kPuffSpeed = 4.5f;
constexpr float kPuffScale = 0.25f;
constexpr float kPuffGrowth = 0.03f;
constexpr float kPuffAlpha = 0.3f;
constexpr float kPuffAlphaRange = 0.5f;
constexpr float kPuffFade = 0.03f;
constexpr float kPuffFriction = 0.98f;
constexpr int kFullTurn = 360;
const Color kSteamColor(1.0f, 0.8f, 0.7f, 1.0f);

} // namespace

Board_Sauna::Board_Sauna(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Sauna);
    // mJets holds a copy of the table, so switching changes only this board's jets and each new
    // board starts from the table's states.
    std::copy(std::begin(kJets), std::end(kJets), mJets.begin());
    mHissSound.Load("sounds\\ropehiss", kHissChannels);
    mHiss = mHissSound.GetSoundInstance();
    if (mHiss)
    {
        mHiss->SetPitch(kHissPitch);
        // The hiss loops from the start at zero volume; UpdateJets raises it afterwards.
        mHiss->Loop(0.0f);
    }
}

Board_Sauna::~Board_Sauna()
{
    mSteam.Free();
    if (mHiss)
        mHiss->Stop();
}

const char* Board_Sauna::Name()
{
    return BoardEntryOf(BoardId::Sauna).mName;
}

void Board_Sauna::Update()
{
    Board::Update();
    UpdateJets();
}

void Board_Sauna::UpdateJets()
{
    // Every puff is moved each update, so puffs from jets that were just switched off drift on and
    // fade.
    mSteam.Update();
    // Louder the longer the jets keep their state, never past full.
    if (mHiss)
        mHiss->SetVolume(std::min(kHissFull, mHiss->mVolume + kHissRise));
    for (const SteamJet& jet : mJets)
    {
        // A quiet jet neither kills nor puffs, though Draw still shows its nozzle.
        if (!jet.mOn)
            continue;
        Scald(jet);
        Puff(jet);
    }
}

Point Board_Sauna::PlumeEnd(const SteamJet& jet)
{
    return jet.mPos + gMath.AngleToVector(jet.mAngle) * kPlumeLength;
}

void Board_Sauna::Scald(const SteamJet& jet)
{
    ZubBrovane* hero = HeroInPlay();
    // The hero's body ellipse is tested against the whole segment from the nozzle to the plume's
    // end, so touching any part of a blowing plume kills him, not only its tip.
    if (hero &&
        gMath.EllipseIntersectLine(hero->mPos, Player::HeroBody(), Line(jet.mPos, PlumeEnd(jet))))
        hero->DeathBySteam(jet.mPos);
}

void Board_Sauna::Puff(const SteamJet& jet)
{
    // Without the app there is no exhaust sprite, so no puff is made.
    if (!mApp)
        return;
    const Point out = gMath.AngleToVector(jet.mAngle);
    auto* puff = new Animator_Sprite(&mApp->mExhaust);
    // A puff starts 15 pixels out from the nozzle along the jet's direction and moves 4.5 per
    // update that way.
    puff->mPos = jet.mPos + out * kPuffStart;
    puff->mVelocity = out * kPuffSpeed;
    puff->mScale = kPuffScale;
    puff->mScaleStep = kPuffGrowth;
    puff->mRotation = float(gRand.Get(kFullTurn));
    puff->mRotationStep = gRand.GetFraction(true);
    // The starting alpha is 0.3 plus 0.5 times a random fraction, so puffs differ in strength.
    puff->mAlpha = kPuffAlpha + kPuffAlphaRange * gRand.GetFraction();
    puff->mAlphaStep = kPuffFade;
    puff->mFriction = Point(kPuffFriction, kPuffFriction);
    puff->mColor = kSteamColor;
    mSteam += puff;
}

void Board_Sauna::GotBomb(Bomb*)
{
    SwitchJets();
}

void Board_Sauna::FinishDeathCallback()
{
    SwitchJets();
}

void Board_Sauna::SwitchJets()
{
    for (SteamJet& jet : mJets)
        jet.mOn = !jet.mOn;
    if (mHiss)
        mHiss->SetVolume(0.0f);
}

void Board_Sauna::Draw()
{
    Board::Draw();
    // The steam is drawn over the board, and the nozzles are drawn over the steam.
    mSteam.Draw();
    if (!mApp)
        return;
    for (const SteamJet& jet : mJets)
        mApp->mSteamJet.DrawEx(jet.mPos.mX, jet.mPos.mY, jet.mAngle, 1.0f);
}
