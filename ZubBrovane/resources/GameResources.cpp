// GameResources: loading the shared pictures and sounds by walking the loading table, and
// the map from each table entry to the member that keeps it.
#include "resources/GameResources.h"

#include <algorithm>

namespace {

// Every channel at full: opaque white.
constexpr unsigned char kFullByte = 255;

bool IsClone(ResourceKind kind)
{
    return kind == ResourceKind::CloneSprite || kind == ResourceKind::CloneStrip;
}

} // namespace

class GameResources::StepCounter
{
public:
    StepCounter(std::atomic<int>& progress, const std::atomic<bool>& quit)
        : mProgress(progress), mQuit(quit)
    {}

    // One step done; false when a quit request asks loading to stop here.
    bool Count()
    {
        ++mProgress;
        return !mQuit;
    }

private:
    std::atomic<int>& mProgress;
    const std::atomic<bool>& mQuit;
};

bool GameResources::LoadResources(std::atomic<int>& progress, const std::atomic<bool>& quit)
{
    // Neither reads a file nor counts a step, so they are ready whenever loading stops.
    MakeWhite();
    UseNormalPieces();
    StepCounter steps(progress, quit);
    // One work picture serves all the clone copies; it is dropped once they are made.
    FXImage work;
    for (const ResourceEntry& entry : ResourceTable::Loading())
    {
        if (!IsClone(entry.kind))
            work.Clean();
        if (!LoadEntry(entry, steps, work))
            return false;
    }
    return true;
}

bool GameResources::LoadEntry(const ResourceEntry& entry, StepCounter& steps, FXImage& work)
{
    ResourceSlot slot = Slot(entry.id);
    switch (entry.kind)
    {
    case ResourceKind::HeroPicture: slot.mImage->Load(entry.name); break;
    case ResourceKind::Atlas:
        // The graphics object never packs textures into an atlas: each keeps its own.
        break;
    case ResourceKind::Sprite:
    case ResourceKind::Strip: LoadPicture(entry, slot); break;
    case ResourceKind::HeroSprite:
    case ResourceKind::HeroStrip: LoadFromHero(entry, slot, Slot(entry.source).mImage); break;
    case ResourceKind::CloneSprite:
    case ResourceKind::CloneStrip:
    {
        const Image* hero = Slot(entry.source).mImage;
        work.Copy(hero, 0, 0, hero->mWidth, hero->mHeight);
        ColorizeClone(&work);
        LoadFromHero(entry, slot, &work);
        break;
    }
    case ResourceKind::Sound: slot.mSound->Load(entry.name, entry.soundCount); break;
    case ResourceKind::Looper: return SetUpLooper(entry, *slot.mLooper, steps);
    }
    return entry.steps == 0 || steps.Count();
}

void GameResources::LoadPicture(const ResourceEntry& entry, const ResourceSlot& slot)
{
    bool wrappable = (entry.flags & kWrappable) != 0;
    if (slot.mStrip)
    {
        slot.mStrip->mWrappable = wrappable;
        slot.mStrip->Load(entry.name, entry.frames);
        return;
    }
    slot.mSprite->mWrappable = wrappable;
    // The menu screen is the one picture that must survive a display in safe mode as it
    // was loaded; every texture after it stays out of the atlas.
    if (entry.flags & kClosesAtlas)
        slot.mSprite->LoadStatic(entry.name);
    else
        slot.mSprite->Load(entry.name);
}

void GameResources::LoadFromHero(const ResourceEntry& entry, const ResourceSlot& slot,
                                 Image* picture)
{
    if (slot.mStrip)
        slot.mStrip->Load(picture, entry.frames);
    else
        slot.mSprite->Load(picture);
}

// Set-up, the quicker fade and the lower pitch each count a step as long as the entry
// has steps left: the dissolve looper counts none.
bool GameResources::SetUpLooper(const ResourceEntry& entry, AudioLooper& looper, StepCounter& steps)
{
    int stepsLeft = entry.steps;
    auto stepDone = [&]() { return stepsLeft-- <= 0 || steps.Count(); };
    looper.Setup(Slot(entry.source).mSound);
    if (!stepDone())
        return false;
    if (entry.flags & kQuickFade)
    {
        looper.mFadeStep = kLooperQuickFadeStep;
        if (!stepDone())
            return false;
    }
    if (entry.flags & kLowPitch)
    {
        looper.SetPitch(kLooperLowPitch);
        if (!stepDone())
            return false;
    }
    return true;
}

void GameResources::MakeWhite()
{
    Image white;
    white.MakeBlank(kWhiteWidth, kWhiteHeight, true);
    std::fill(white.mBits.begin(), white.mBits.end(), kFullByte);
    mWhite.Load(&white);
}

void GameResources::ColorizeClone(Image* image)
{
    if (!image->HasPixels())
        return;
    for (size_t i = 0; i + 3 < image->mBits.size(); i += 4)
    {
        unsigned char* pixel = &image->mBits[i];
        if (pixel[0] > kCloneRedAbove && pixel[1] < kCloneOtherBelow && pixel[2] < kCloneOtherBelow)
            pixel[1] = pixel[2] = pixel[0];
    }
}

void GameResources::UseNormalPieces()
{
    mCurGirder = &mGirder;
    mCurLadder = &mLadder;
    mCurRope = &mRope;
    mCurRopeTop = &mRopeTop;
    mCurChain = &mChain;
    mCurChainTop = &mChainTop;
    mCurChainTip = &mChainTip;
    mCurWall = &mWall;
    mCurBomb = &mBombStrip;
}

void GameResources::UseRedPieces()
{
    mCurGirder = &mGirderRed;
    mCurLadder = &mLadderRed;
    mCurRope = &mRopeRed;
    mCurRopeTop = &mRopeTopRed;
    mCurChain = &mChainRed;
    mCurChainTop = &mChainTopRed;
    mCurChainTip = &mChainTipRed;
    mCurWall = &mWallRed;
    mCurBomb = &mBombStripRed;
}

// One line per identifier; the compiler checks that every identifier has its line.
ResourceSlot GameResources::Slot(ResourceId id)
{
    using R = ResourceId;
    switch (id)
    {
    case R::ImageZubRun: return &mImageZubRun;
    case R::ImageZubRunCannon: return &mImageZubRunCannon;
    case R::ImageZubRunGun: return &mImageZubRunGun;
    case R::ImageZubStanding: return &mImageZubStanding;
    case R::ImageZubStandingCannon: return &mImageZubStandingCannon;
    case R::ImageZubStandingGun: return &mImageZubStandingGun;
    case R::ImageZubStandingGunRecoil: return &mImageZubStandingGunRecoil;
    case R::ImageZubStandingGunUp: return &mImageZubStandingGunUp;
    case R::ImageZubStandingGunDown: return &mImageZubStandingGunDown;
    case R::ImageZubClimb: return &mImageZubClimb;
    case R::ImageZubClimbCannon: return &mImageZubClimbCannon;
    case R::ImageZubJump: return &mImageZubJump;
    case R::ImageZubJumpCannon: return &mImageZubJumpCannon;
    case R::ImageZubSlide: return &mImageZubSlide;
    case R::ImageZubChain: return &mImageZubChain;
    case R::ImageZubShip: return &mImageZubShip;
    case R::ImageZubBroken: return &mImageZubBroken;
    case R::ImageZubAimCannon: return &mImageZubAimCannon;
    case R::ImageZubBurnt: return &mImageZubBurnt;
    case R::ImageZubClimbGun: return &mImageZubClimbGun;
    case R::ImageZubShock: return &mImageZubShock;
    case R::ImageZubEnergize: return &mImageZubEnergize;
    case R::HowToPlayMask: return &mHowToPlayMask;
    case R::ClickHereToPlayNow: return &mClickHereToPlayNow;
    case R::RandomizeLevelsCheck: return &mRandomizeLevelsCheck;
    case R::Panel: return &mPanel;
    case R::BackgroundGear1: return &mBackgroundGear1;
    case R::ZubRun: return &mZubRun;
    case R::ZubRunCannon: return &mZubRunCannon;
    case R::ZubRunGun: return &mZubRunGun;
    case R::ZubStanding: return &mZubStanding;
    case R::ZubStandingCannon: return &mZubStandingCannon;
    case R::ZubStandingGun: return &mZubStandingGun;
    case R::ZubStandingGunRecoil: return &mZubStandingGunRecoil;
    case R::ZubStandingGunUp: return &mZubStandingGunUp;
    case R::ZubStandingGunDown: return &mZubStandingGunDown;
    case R::ZubClimb: return &mZubClimb;
    case R::ZubClimbCannon: return &mZubClimbCannon;
    case R::ZubJump: return &mZubJump;
    case R::ZubJumpCannon: return &mZubJumpCannon;
    case R::ZubSlide: return &mZubSlide;
    case R::ZubChain: return &mZubChain;
    case R::BombStrip: return &mBombStrip;
    case R::BombStripRed: return &mBombStripRed;
    case R::DisintegratorBlast: return &mDisintegratorBlast;
    case R::SmartDart: return &mSmartDart;
    case R::PopDart: return &mPopDart;
    case R::HarmlessDart: return &mHarmlessDart;
    case R::SmokyBit: return &mSmokyBit;
    case R::ZubShip: return &mZubShip;
    case R::Exhaust: return &mExhaust;
    case R::ZubEnergize: return &mZubEnergize;
    case R::ZubEnergizeHalo: return &mZubEnergizeHalo;
    case R::ZubBroken: return &mZubBroken;
    case R::RopeTop: return &mRopeTop;
    case R::ChainTop: return &mChainTop;
    case R::ChainTip: return &mChainTip;
    case R::Wall: return &mWall;
    case R::RopeTopRed: return &mRopeTopRed;
    case R::ChainTopRed: return &mChainTopRed;
    case R::ChainTipRed: return &mChainTipRed;
    case R::WallRed: return &mWallRed;
    case R::Ouchies: return &mOuchies;
    case R::ImpactStar: return &mImpactStar;
    case R::ShockStar: return &mShockStar;
    case R::ShockStarOutline: return &mShockStarOutline;
    case R::ZubShock: return &mZubShock;
    case R::TransitionH: return &mTransitionH;
    case R::BackgroundHaywireMessage: return &mBackgroundHaywireMessage;
    case R::SecurityBotStanding: return &mSecurityBotStanding;
    case R::SecurityBotRun: return &mSecurityBotRun;
    case R::SecurityBotRunCarrying: return &mSecurityBotRunCarrying;
    case R::SecurityBotClimb: return &mSecurityBotClimb;
    case R::SecurityBotClimbCarrying: return &mSecurityBotClimbCarrying;
    case R::SecurityBotThrow: return &mSecurityBotThrow;
    case R::GlareHalo: return &mGlareHalo;
    case R::GlareLight: return &mGlareLight;
    case R::ZubAimCannon: return &mZubAimCannon;
    case R::Saucer: return &mSaucer;
    case R::SaucerRing: return &mSaucerRing;
    case R::SaucerLaser: return &mSaucerLaser;
    case R::PopDartPop: return &mPopDartPop;
    case R::Tray: return &mTray;
    case R::FallingBomb: return &mFallingBomb;
    case R::BackgroundFan: return &mBackgroundFan;
    case R::SteelBall: return &mSteelBall;
    case R::SteelBallGlow: return &mSteelBallGlow;
    case R::SteelBallBand: return &mSteelBallBand;
    case R::Hailstone: return &mHailstone;
    case R::Spark: return &mSpark;
    case R::BackgroundWagonWheel: return &mBackgroundWagonWheel;
    case R::ZubBurnt: return &mZubBurnt;
    case R::LaserBolt: return &mLaserBolt;
    case R::ZubClimbGun: return &mZubClimbGun;
    case R::Blast: return &mBlast;
    case R::BlastOutline: return &mBlastOutline;
    case R::SmashGirder: return &mSmashGirder;
    case R::Splash: return &mSplash;
    case R::Bubble: return &mBubble;
    case R::ManOWar: return &mManOWar;
    case R::ZubConsumed: return &mZubConsumed;
    case R::JellyGlob: return &mJellyGlob;
    case R::Squid: return &mSquid;
    case R::SquidJump: return &mSquidJump;
    case R::ZubSqueeze: return &mZubSqueeze;
    case R::FootBomb: return &mFootBomb;
    case R::FootBombLadder: return &mFootBombLadder;
    case R::OttoStanding: return &mOttoStanding;
    case R::OttoRun: return &mOttoRun;
    case R::OttoClimb: return &mOttoClimb;
    case R::CloneRunGun: return &mCloneRunGun;
    case R::CloneStandingGun: return &mCloneStandingGun;
    case R::CloneStandingGunRecoil: return &mCloneStandingGunRecoil;
    case R::CloneJump: return &mCloneJump;
    case R::CloneSlide: return &mCloneSlide;
    case R::CloneBroken: return &mCloneBroken;
    case R::CloneClimbGun: return &mCloneClimbGun;
    case R::CloneClimb: return &mCloneClimb;
    case R::ExitButton: return &mExitButton;
    case R::NormalGame: return &mNormalGame;
    case R::MainMenuButton: return &mMainMenuButton;
    case R::MainMenuCradle: return &mMainMenuCradle;
    case R::NewProfileDialog: return &mNewProfileDialog;
    case R::OkButton: return &mOkButton;
    case R::ProfileManagerButton: return &mProfileManagerButton;
    case R::BigButton: return &mBigButton;
    case R::OkButtonCover: return &mOkButtonCover;
    case R::CreateButtonCover: return &mCreateButtonCover;
    case R::DeleteButtonCover: return &mDeleteButtonCover;
    case R::MenuButton: return &mMenuButton;
    case R::InGameMenuBkg: return &mInGameMenuBkg;
    case R::InGameMenuButton: return &mInGameMenuButton;
    case R::PMDialogBkg: return &mPMDialogBkg;
    case R::OptionsBkg: return &mOptionsBkg;
    case R::Options: return &mOptions;
    case R::Medals: return &mMedals;
    case R::HighScoreButton: return &mHighScoreButton;
    case R::SurvivalButton: return &mSurvivalButton;
    case R::DaredevilButton: return &mDaredevilButton;
    case R::ScrambledButton: return &mScrambledButton;
    case R::UltimateButton: return &mUltimateButton;
    case R::BonusCounterThing: return &mBonusCounterThing;
    case R::NormalGameAward: return &mNormalGameAward;
    case R::BonusGameAward: return &mBonusGameAward;
    case R::Fireball: return &mFireball;
    case R::Freeze: return &mFreeze;
    case R::HalfBlast: return &mHalfBlast;
    case R::Liz0: return &mLiz[0];
    case R::Liz1: return &mLiz[1];
    case R::IceCube: return &mIceCube;
    case R::Shard: return &mShard;
    case R::Eyeball: return &mEyeball;
    case R::EyeballPupil: return &mEyeballPupil;
    case R::EyeballHalo: return &mEyeballHalo;
    case R::EyeballPop: return &mEyeballPop;
    case R::HoloCamera: return &mHoloCamera;
    case R::HoloRay: return &mHoloRay;
    case R::DeathRayCenter: return &mDeathRayCenter;
    case R::DeathRayTurret: return &mDeathRayTurret;
    case R::Barrel: return &mBarrel;
    case R::BarrelZub: return &mBarrelZub;
    case R::BarrelBacking: return &mBarrelBacking;
    case R::WindDot: return &mWindDot;
    case R::Fan: return &mFan;
    case R::Phage: return &mPhage;
    case R::ZubChunk: return &mZubChunk;
    case R::SteamJet: return &mSteamJet;
    case R::Crusher: return &mCrusher;
    case R::PrincessGanymede: return &mPrincessGanymede;
    case R::PrincessGanymedeHalo: return &mPrincessGanymedeHalo;
    case R::PrincessPanic: return &mPrincessPanic;
    case R::PrincessEnergize: return &mPrincessEnergize;
    case R::Gem: return &mGem;
    case R::Mothership: return &mMothership;
    case R::Lightning: return &mLightning;
    case R::LightningSpark: return &mLightningSpark;
    case R::HomingMissile: return &mHomingMissile;
    case R::MiniMedals: return &mMiniMedals;
    case R::BonusSurvivalBonus: return &mBonusSurvivalBonus;
    case R::MenuScreen: return &mMenuScreen;
    case R::Girder: return &mGirder;
    case R::Ladder: return &mLadder;
    case R::Rope: return &mRope;
    case R::Chain: return &mChain;
    case R::GirderRed: return &mGirderRed;
    case R::LadderRed: return &mLadderRed;
    case R::RopeRed: return &mRopeRed;
    case R::ChainRed: return &mChainRed;
    case R::DisintegratorBeam: return &mDisintegratorBeam;
    case R::SoundFootstep0: return &mSoundFootstep[0];
    case R::SoundFootstep1: return &mSoundFootstep[1];
    case R::SoundJump: return &mSoundJump;
    case R::SoundGetBomb: return &mSoundGetBomb;
    case R::SoundDisintegratorBeam: return &mSoundDisintegratorBeam;
    case R::SoundDartZoom: return &mSoundDartZoom;
    case R::SoundShip: return &mSoundShip;
    case R::SoundShipLeave: return &mSoundShipLeave;
    case R::SoundEnergize: return &mSoundEnergize;
    case R::SoundOuchCrunch: return &mSoundOuchCrunch;
    case R::SoundElectroBurst: return &mSoundElectroBurst;
    case R::SoundElectrocute: return &mSoundElectrocute;
    case R::SoundRopeTwang: return &mSoundRopeTwang;
    case R::SoundRopeHiss: return &mSoundRopeHiss;
    case R::LoopRopeHiss: return &mLoopRopeHiss;
    case R::LoopRopeHissLow: return &mLoopRopeHissLow;
    case R::SoundClimbChain: return &mSoundClimbChain;
    case R::SoundRoboClank: return &mSoundRoboClank;
    case R::SoundSiren: return &mSoundSiren;
    case R::LoopSiren: return &mLoopSiren;
    case R::SoundRoboGrab: return &mSoundRoboGrab;
    case R::SoundChargeCannon: return &mSoundChargeCannon;
    case R::SoundBrovaneCannonFire: return &mSoundBrovaneCannonFire;
    case R::SoundSpaceLaser: return &mSoundSpaceLaser;
    case R::LoopSpaceLaser: return &mLoopSpaceLaser;
    case R::SoundDeathRayed: return &mSoundDeathRayed;
    case R::SoundTing: return &mSoundTing;
    case R::SoundSpaceHum: return &mSoundSpaceHum;
    case R::SoundPopDartBoom: return &mSoundPopDartBoom;
    case R::SoundDropBomb: return &mSoundDropBomb;
    case R::SoundBigExplode: return &mSoundBigExplode;
    case R::SoundBallHit: return &mSoundBallHit;
    case R::SoundSteamPants: return &mSoundSteamPants;
    case R::SoundGloop: return &mSoundGloop;
    case R::SoundHit: return &mSoundHit;
    case R::SoundDissolve: return &mSoundDissolve;
    case R::LoopDissolve: return &mLoopDissolve;
    case R::SoundHailClink: return &mSoundHailClink;
    case R::SoundLaserOuch: return &mSoundLaserOuch;
    case R::SoundTheForce: return &mSoundTheForce;
    case R::SoundRubbleFall: return &mSoundRubbleFall;
    case R::SoundRubbleSmash: return &mSoundRubbleSmash;
    case R::SoundHeadCrunch: return &mSoundHeadCrunch;
    case R::SoundRiseWater: return &mSoundRiseWater;
    case R::SoundSplashIn: return &mSoundSplashIn;
    case R::SoundSonar: return &mSoundSonar;
    case R::SoundSquidJump: return &mSoundSquidJump;
    case R::SoundSquish: return &mSoundSquish;
    case R::SoundSqueeze: return &mSoundSqueeze;
    case R::SoundCuckoo: return &mSoundCuckoo;
    case R::SoundClick: return &mSoundClick;
    case R::SoundOpenPanel: return &mSoundOpenPanel;
    case R::SoundBonus: return &mSoundBonus;
    case R::SoundBuzzer: return &mSoundBuzzer;
    case R::SoundClickButton: return &mSoundClickButton;
    case R::SoundHilite: return &mSoundHilite;
    case R::SoundShootFireball: return &mSoundShootFireball;
    case R::SoundExplodeFireball: return &mSoundExplodeFireball;
    case R::SoundThud: return &mSoundThud;
    case R::SoundFreezeYa: return &mSoundFreezeYa;
    case R::SoundBreakTheIce: return &mSoundBreakTheIce;
    case R::SoundFreezerChase: return &mSoundFreezerChase;
    case R::SoundFreezerMove: return &mSoundFreezerMove;
    case R::SoundClink: return &mSoundClink;
    case R::SoundEyeballPop: return &mSoundEyeballPop;
    case R::SoundVanish: return &mSoundVanish;
    case R::SoundThrob: return &mSoundThrob;
    case R::LoopThrob: return &mLoopThrob;
    case R::SoundUnvanish: return &mSoundUnvanish;
    case R::SoundMakeHologram: return &mSoundMakeHologram;
    case R::SoundTakeHologram: return &mSoundTakeHologram;
    case R::SoundDeathRayImpact: return &mSoundDeathRayImpact;
    case R::LoopDeathRayImpact: return &mLoopDeathRayImpact;
    case R::SoundBarrelShoot: return &mSoundBarrelShoot;
    case R::SoundBarrelLand: return &mSoundBarrelLand;
    case R::SoundFan: return &mSoundFan;
    case R::SoundWindy: return &mSoundWindy;
    case R::LoopWindy: return &mLoopWindy;
    case R::SoundCircularSaw: return &mSoundCircularSaw;
    case R::SoundMachine: return &mSoundMachine;
    case R::SoundSkid: return &mSoundSkid;
    case R::SoundPhageNibble: return &mSoundPhageNibble;
    case R::SoundPhageStop: return &mSoundPhageStop;
    case R::SoundCrunch: return &mSoundCrunch;
    case R::SoundSmallBurst: return &mSoundSmallBurst;
    case R::SoundSpreading: return &mSoundSpreading;
    case R::SoundHeavy: return &mSoundHeavy;
    case R::SoundZapZapZap: return &mSoundZapZapZap;
    case R::SoundMakeBomb: return &mSoundMakeBomb;
    case R::SoundTracking: return &mSoundTracking;
    case R::SoundLaunchMissile: return &mSoundLaunchMissile;
    case R::TextureSplatter:
    case R::Title:
    case R::LoadingBarFilled:
    case R::BigPlayButton: break;
    }
    return {};
}
