// GameResources: every picture and sound that the game's objects share, loaded once at
// start-up on the loader thread and kept for the whole run. The application object derives
// from it, so the hero, the pieces, the actors and the screens read them as mApp->mPanel.
#pragma once

#include <atomic>

#include "audio/AudioLooper.h"
#include "audio/Sound.h"
#include "gfx/FXImage.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteStrip.h"
#include "gfx/Tile.h"
#include "resources/ResourceTable.h"

// Where one loaded item is kept: the one pointer of its kind, or none for an item that
// has no member here (the atlas, the title screen's own pictures).
struct ResourceSlot
{
    ResourceSlot() = default;
    ResourceSlot(Image* image) : mImage(image) {}
    ResourceSlot(Sprite* sprite) : mSprite(sprite) {}
    ResourceSlot(SpriteStrip* strip) : mStrip(strip) {}
    ResourceSlot(Sound* sound) : mSound(sound) {}
    ResourceSlot(AudioLooper* looper) : mLooper(looper) {}

    Image* mImage = nullptr;
    Sprite* mSprite = nullptr;
    SpriteStrip* mStrip = nullptr;
    Sound* mSound = nullptr;
    AudioLooper* mLooper = nullptr;
};

// The nine pictures the level pieces are drawn with; the game has a normal and a red set.
struct PieceSet
{
    Sprite mGirder;
    Sprite mLadder;
    Sprite mRope;
    Sprite mRopeTop;
    Sprite mChain;
    Sprite mChainTop;
    Sprite mChainTip;
    Tile mWall;
    SpriteStrip mBomb;
};

class GameResources
{
public:
    GameResources() = default;
    GameResources(const GameResources&) = delete;
    GameResources& operator=(const GameResources&) = delete;
    virtual ~GameResources() = default;

    // Loads everything in the loading table's order. After each counted step progress goes
    // up by one; when quit is then set, loading stops there and the rest stays empty.
    // Returns false when it stopped early.
    bool LoadResources(std::atomic<int>& progress, const std::atomic<bool>& quit);
    // The member that holds a table entry, as ResourceList.def names it.
    ResourceSlot Slot(ResourceId id);
    // Turns the hero's red into grey of the same brightness: the clones wear his frames
    // without his colours.
    static void ColorizeClone(Image* image);

    // The hero pictures, kept whole after his frames are cut: the clones' copies come
    // from them too.
    Image mImageZubRun, mImageZubRunCannon, mImageZubRunGun, mImageZubStanding,
        mImageZubStandingCannon, mImageZubStandingGun, mImageZubStandingGunRecoil,
        mImageZubStandingGunUp, mImageZubStandingGunDown, mImageZubClimb, mImageZubClimbCannon,
        mImageZubJump, mImageZubJumpCannon, mImageZubSlide, mImageZubChain, mImageZubShip,
        mImageZubBroken, mImageZubAimCannon, mImageZubBurnt, mImageZubClimbGun, mImageZubShock,
        mImageZubEnergize;

    // The hero's frames, and the clones' recoloured copies of some of them.
    Sprite mZubStanding, mZubStandingCannon, mZubStandingGun, mZubStandingGunRecoil,
        mZubStandingGunUp, mZubStandingGunDown, mZubJump, mZubJumpCannon, mZubShip, mZubEnergize;
    SpriteStrip mZubRun, mZubRunCannon, mZubRunGun, mZubClimb, mZubClimbCannon, mZubSlide,
        mZubChain, mZubBroken, mZubShock, mZubAimCannon, mZubBurnt, mZubClimbGun;
    Sprite mCloneStandingGun, mCloneStandingGunRecoil, mCloneJump;
    SpriteStrip mCloneRunGun, mCloneSlide, mCloneBroken, mCloneClimbGun, mCloneClimb;

    // The level pieces in their normal and their red looks, and the pieces drawn now: the
    // normal set, or the red one on the hot boards. The normal set's sizes measure the
    // pieces on every board.
    PieceSet mNormalPieces;
    PieceSet mRedPieces;
    PieceSet* mCurPieces = &mNormalPieces;
    // The beam, drawn as repeated lengths.
    Sprite mDisintegratorBeam;

    // Actors, effects and board art.
    Sprite mPanel, mBackgroundGear1, mDisintegratorBlast, mSmokyBit, mExhaust, mZubEnergizeHalo,
        mImpactStar, mShockStar, mShockStarOutline, mTransitionH, mBackgroundHaywireMessage,
        mSecurityBotStanding, mSecurityBotThrow, mGlareHalo, mGlareLight, mSaucer, mSaucerLaser,
        mPopDartPop, mTray, mBackgroundFan, mSteelBall, mSteelBallGlow, mSteelBallBand, mSpark,
        mBackgroundWagonWheel, mLaserBolt, mBlast, mBlastOutline, mSmashGirder, mSplash, mBubble,
        mZubConsumed, mJellyGlob, mZubSqueeze, mOttoStanding, mHalfBlast, mIceCube, mShard,
        mEyeball, mEyeballPupil, mEyeballHalo, mEyeballPop, mHoloCamera, mHoloRay, mDeathRayCenter,
        mDeathRayTurret, mBarrel, mBarrelZub, mBarrelBacking, mWindDot, mZubChunk, mSteamJet,
        mCrusher, mPrincessGanymede, mPrincessGanymedeHalo, mPrincessPanic, mPrincessEnergize, mGem,
        mMothership, mLightningSpark, mHomingMissile, mBonusSurvivalBonus;
    SpriteStrip mSmartDart, mPopDart, mHarmlessDart, mOuchies, mSecurityBotRun,
        mSecurityBotRunCarrying, mSecurityBotClimb, mSecurityBotClimbCarrying, mSaucerRing,
        mFallingBomb, mHailstone, mManOWar, mSquid, mSquidJump, mFootBomb, mFootBombLadder,
        mOttoRun, mOttoClimb, mFireball, mFreeze, mFan, mPhage, mLightning;
    SpriteStrip mLiz[2];

    // Menus, dialogs and the tutorial.
    Sprite mHowToPlayMask, mClickHereToPlayNow, mRandomizeLevelsCheck, mMainMenuCradle,
        mNewProfileDialog, mInGameMenuBkg, mPMDialogBkg, mOptionsBkg, mOptions, mBonusCounterThing,
        mNormalGameAward, mBonusGameAward, mMenuScreen;
    SpriteStrip mExitButton, mNormalGame, mMainMenuButton, mOkButton, mProfileManagerButton,
        mBigButton, mOkButtonCover, mCreateButtonCover, mDeleteButtonCover, mMenuButton,
        mInGameMenuButton, mMedals, mHighScoreButton, mSurvivalButton, mDaredevilButton,
        mScrambledButton, mUltimateButton, mMiniMedals;

    // A small opaque white picture, stretched wherever a plain quad is drawn.
    Sprite mWhite;

    Sound mSoundFootstep[2];
    Sound mSoundJump, mSoundGetBomb, mSoundDisintegratorBeam, mSoundDartZoom, mSoundShip,
        mSoundShipLeave, mSoundEnergize, mSoundOuchCrunch, mSoundElectroBurst, mSoundElectrocute,
        mSoundRopeTwang, mSoundRopeHiss, mSoundClimbChain, mSoundRoboClank, mSoundSiren,
        mSoundRoboGrab, mSoundChargeCannon, mSoundBrovaneCannonFire, mSoundSpaceLaser,
        mSoundDeathRayed, mSoundTing, mSoundSpaceHum, mSoundPopDartBoom, mSoundDropBomb,
        mSoundBigExplode, mSoundBallHit, mSoundSteamPants, mSoundGloop, mSoundHit, mSoundDissolve,
        mSoundHailClink, mSoundLaserOuch, mSoundTheForce, mSoundRubbleFall, mSoundRubbleSmash,
        mSoundHeadCrunch, mSoundRiseWater, mSoundSplashIn, mSoundSonar, mSoundSquidJump,
        mSoundSquish, mSoundSqueeze, mSoundCuckoo, mSoundClick, mSoundOpenPanel, mSoundBonus,
        mSoundBuzzer, mSoundClickButton, mSoundHilite, mSoundShootFireball, mSoundExplodeFireball,
        mSoundThud, mSoundFreezeYa, mSoundBreakTheIce, mSoundFreezerChase, mSoundFreezerMove,
        mSoundClink, mSoundEyeballPop, mSoundVanish, mSoundThrob, mSoundUnvanish,
        mSoundMakeHologram, mSoundTakeHologram, mSoundDeathRayImpact, mSoundBarrelShoot,
        mSoundBarrelLand, mSoundFan, mSoundWindy, mSoundCircularSaw, mSoundMachine, mSoundSkid,
        mSoundPhageNibble, mSoundPhageStop, mSoundCrunch, mSoundSmallBurst, mSoundSpreading,
        mSoundHeavy, mSoundZapZapZap, mSoundMakeBomb, mSoundTracking, mSoundLaunchMissile;
    AudioLooper mLoopRopeHiss, mLoopRopeHissLow, mLoopSiren, mLoopSpaceLaser, mLoopDissolve,
        mLoopThrob, mLoopDeathRayImpact, mLoopWindy;

    // Clone recolouring: a pixel this red (and no more than this green and blue) is the
    // hero's colour.
    static constexpr int kCloneRedAbove = 128;
    static constexpr int kCloneOtherBelow = 128;
    static constexpr int kWhiteWidth = 3;
    static constexpr int kWhiteHeight = 2;

private:
    // Counts the loading bar's steps and says whether to go on.
    class StepCounter;

    bool LoadEntry(const ResourceEntry& entry, StepCounter& steps, FXImage& work);
    void LoadPicture(const ResourceEntry& entry, const ResourceSlot& slot);
    void LoadFromHero(const ResourceEntry& entry, const ResourceSlot& slot, Image* picture);
    bool SetUpLooper(const ResourceEntry& entry, AudioLooper& looper, StepCounter& steps);
    void MakeWhite();
};
