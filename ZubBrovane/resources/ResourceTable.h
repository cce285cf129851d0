// ResourceTable.h: every picture and sound the game shares, in the order the loader thread
// loads them, as plain data. The game's loader, the data generators under tools/ and the
// tests all read this one table, so each resource name is spelled once.
#pragma once

#include <cstddef>
#include <string>

// One identifier per loaded item, named after the application member that holds it
// (ZubRun is mZubRun; Liz0 and Liz1 are mLiz[0] and mLiz[1]).
enum class ResourceId : short
{
    ImageZubRun,
    ImageZubRunCannon,
    ImageZubRunGun,
    ImageZubStanding,
    ImageZubStandingCannon,
    ImageZubStandingGun,
    ImageZubStandingGunRecoil,
    ImageZubStandingGunUp,
    ImageZubStandingGunDown,
    ImageZubClimb,
    ImageZubClimbCannon,
    ImageZubJump,
    ImageZubJumpCannon,
    ImageZubSlide,
    ImageZubChain,
    ImageZubShip,
    ImageZubBroken,
    ImageZubAimCannon,
    ImageZubBurnt,
    ImageZubClimbGun,
    ImageZubShock,
    ImageZubEnergize,
    HowToPlayMask,
    ClickHereToPlayNow,
    RandomizeLevelsCheck,
    TextureSplatter,
    Panel,
    BackgroundGear1,
    ZubRun,
    ZubRunCannon,
    ZubRunGun,
    ZubStanding,
    ZubStandingCannon,
    ZubStandingGun,
    ZubStandingGunRecoil,
    ZubStandingGunUp,
    ZubStandingGunDown,
    ZubClimb,
    ZubClimbCannon,
    ZubJump,
    ZubJumpCannon,
    ZubSlide,
    ZubChain,
    BombStrip,
    BombStripRed,
    DisintegratorBlast,
    SmartDart,
    PopDart,
    HarmlessDart,
    SmokyBit,
    ZubShip,
    Exhaust,
    ZubEnergize,
    ZubEnergizeHalo,
    ZubBroken,
    RopeTop,
    ChainTop,
    ChainTip,
    Wall,
    RopeTopRed,
    ChainTopRed,
    ChainTipRed,
    WallRed,
    Ouchies,
    ImpactStar,
    ShockStar,
    ShockStarOutline,
    ZubShock,
    TransitionH,
    BackgroundHaywireMessage,
    SecurityBotStanding,
    SecurityBotRun,
    SecurityBotRunCarrying,
    SecurityBotClimb,
    SecurityBotClimbCarrying,
    SecurityBotThrow,
    GlareHalo,
    GlareLight,
    ZubAimCannon,
    Saucer,
    SaucerRing,
    SaucerLaser,
    PopDartPop,
    Tray,
    FallingBomb,
    BackgroundFan,
    SteelBall,
    SteelBallGlow,
    SteelBallBand,
    Hailstone,
    Spark,
    BackgroundWagonWheel,
    ZubBurnt,
    LaserBolt,
    ZubClimbGun,
    Blast,
    BlastOutline,
    SmashGirder,
    Splash,
    Bubble,
    ManOWar,
    ZubConsumed,
    JellyGlob,
    Squid,
    SquidJump,
    ZubSqueeze,
    FootBomb,
    FootBombLadder,
    OttoStanding,
    OttoRun,
    OttoClimb,
    CloneRunGun,
    CloneStandingGun,
    CloneStandingGunRecoil,
    CloneJump,
    CloneSlide,
    CloneBroken,
    CloneClimbGun,
    CloneClimb,
    ExitButton,
    NormalGame,
    MainMenuButton,
    MainMenuCradle,
    NewProfileDialog,
    OkButton,
    ProfileManagerButton,
    BigButton,
    OkButtonCover,
    CreateButtonCover,
    DeleteButtonCover,
    MenuButton,
    InGameMenuBkg,
    InGameMenuButton,
    PMDialogBkg,
    OptionsBkg,
    Options,
    Medals,
    HighScoreButton,
    SurvivalButton,
    DaredevilButton,
    ScrambledButton,
    UltimateButton,
    BonusCounterThing,
    NormalGameAward,
    BonusGameAward,
    Fireball,
    Freeze,
    HalfBlast,
    Liz0,
    Liz1,
    IceCube,
    Shard,
    Eyeball,
    EyeballPupil,
    EyeballHalo,
    EyeballPop,
    HoloCamera,
    HoloRay,
    DeathRayCenter,
    DeathRayTurret,
    Barrel,
    BarrelZub,
    BarrelBacking,
    WindDot,
    Fan,
    Phage,
    ZubChunk,
    SteamJet,
    Crusher,
    PrincessGanymede,
    PrincessGanymedeHalo,
    PrincessPanic,
    PrincessEnergize,
    Gem,
    Mothership,
    Lightning,
    LightningSpark,
    HomingMissile,
    MiniMedals,
    BonusSurvivalBonus,
    MenuScreen,
    Girder,
    Ladder,
    Rope,
    Chain,
    GirderRed,
    LadderRed,
    RopeRed,
    ChainRed,
    DisintegratorBeam,
    SoundFootstep0,
    SoundFootstep1,
    SoundJump,
    SoundGetBomb,
    SoundDisintegratorBeam,
    SoundDartZoom,
    SoundShip,
    SoundShipLeave,
    SoundEnergize,
    SoundOuchCrunch,
    SoundElectroBurst,
    SoundElectrocute,
    SoundRopeTwang,
    SoundRopeHiss,
    LoopRopeHiss,
    LoopRopeHissLow,
    SoundClimbChain,
    SoundRoboClank,
    SoundSiren,
    LoopSiren,
    SoundRoboGrab,
    SoundChargeCannon,
    SoundBrovaneCannonFire,
    SoundSpaceLaser,
    LoopSpaceLaser,
    SoundDeathRayed,
    SoundTing,
    SoundSpaceHum,
    SoundPopDartBoom,
    SoundDropBomb,
    SoundBigExplode,
    SoundBallHit,
    SoundSteamPants,
    SoundGloop,
    SoundHit,
    SoundDissolve,
    LoopDissolve,
    SoundHailClink,
    SoundLaserOuch,
    SoundTheForce,
    SoundRubbleFall,
    SoundRubbleSmash,
    SoundHeadCrunch,
    SoundRiseWater,
    SoundSplashIn,
    SoundSonar,
    SoundSquidJump,
    SoundSquish,
    SoundSqueeze,
    SoundCuckoo,
    SoundClick,
    SoundOpenPanel,
    SoundBonus,
    SoundBuzzer,
    SoundClickButton,
    SoundHilite,
    SoundShootFireball,
    SoundExplodeFireball,
    SoundThud,
    SoundFreezeYa,
    SoundBreakTheIce,
    SoundFreezerChase,
    SoundFreezerMove,
    SoundClink,
    SoundEyeballPop,
    SoundVanish,
    SoundThrob,
    LoopThrob,
    SoundUnvanish,
    SoundMakeHologram,
    SoundTakeHologram,
    SoundDeathRayImpact,
    LoopDeathRayImpact,
    SoundBarrelShoot,
    SoundBarrelLand,
    SoundFan,
    SoundWindy,
    LoopWindy,
    SoundCircularSaw,
    SoundMachine,
    SoundSkid,
    SoundPhageNibble,
    SoundPhageStop,
    SoundCrunch,
    SoundSmallBurst,
    SoundSpreading,
    SoundHeavy,
    SoundZapZapZap,
    SoundMakeBomb,
    SoundTracking,
    SoundLaunchMissile,
    Title,
    LoadingBarFilled,
    BigPlayButton,
};

enum class ResourceKind : unsigned char
{
    HeroPicture, // a picture kept whole in memory; hero frames and clone copies are cut from it
    Atlas,       // no file: from here on new textures go into the texture atlas
    Sprite,      // one picture file, one sprite
    Strip,       // one picture file cut into `frames` frames side by side
    HeroSprite,  // a sprite made from the whole hero picture `source`
    HeroStrip,   // a strip cut from the hero picture `source`
    CloneSprite, // a sprite made from a recoloured copy of the hero picture `source`
    CloneStrip,  // a strip cut from a recoloured copy of the hero picture `source`
    Sound,       // a sound effect file
    Looper,      // a looping sound over the sound `source`
};

// Bits of ResourceEntry::flags.
constexpr unsigned kWrappable = 1;   // repeat-wrapping texture: drawn as repeated lengths
constexpr unsigned kBorder = 2;      // a tile: loading trims the picture's one-pixel border
constexpr unsigned kUncounted = 4;   // loaded without a step of the loading bar
constexpr unsigned kClosesAtlas = 8; // no texture after this one goes into the atlas
constexpr unsigned kQuickFade = 16;  // looper stops at the first update after its last user
constexpr unsigned kLowPitch = 32;   // looper plays at kLooperLowPitch

constexpr float kLooperQuickFadeStep = 1.0f;
constexpr float kLooperLowPitch = 0.75f;
constexpr int kDefaultSoundCount = 5; // Sound::Load count: count + 1 playback channels

struct ResourceEntry
{
    ResourceId id;
    ResourceKind kind;
    const char* name; // backslash-separated, no extension; null where nothing is read from disk
    int frames;       // frames side by side in the picture; 0 for sounds, loopers and the atlas
    unsigned flags;
    ResourceId source; // hero picture of a cut or clone entry, sound of a looper; else `id`
    int soundCount;    // Sound::Load count (count + 1 playback channels); 0 for other kinds
    int steps;         // loading-bar steps this entry counts
    int width, height; // size of one frame of a picture file (hero pictures: of one cut frame)

    bool IsPicture() const; // read from a picture file
    bool IsSound() const { return kind == ResourceKind::Sound; }
};

// A fixed list of entries.
class ResourceTable
{
public:
    static const ResourceTable& Loading();     // everything the loader thread loads, in order
    static const ResourceTable& TitleScreen(); // pictures the title screen loads itself

    const ResourceEntry* begin() const { return mEntries; }
    const ResourceEntry* end() const { return mEntries + mCount; }
    std::size_t size() const { return mCount; }

    const ResourceEntry* Find(ResourceId id) const; // null when the table has no such entry
    int Steps() const;                              // sum of the entries' steps

private:
    ResourceTable(const ResourceEntry* entries, std::size_t count)
        : mEntries(entries), mCount(count)
    {}

    const ResourceEntry* mEntries;
    std::size_t mCount;
};

// Steps of a complete load; the title screen's loading bar runs to this.
constexpr int kLoadSteps = 259;

// The generated data file of a resource name: lower case, forward slashes, the extension
// appended ("Textures\bomb-Red", ".png" gives "textures/bomb-red.png").
std::string GeneratedFileName(const char* name, const char* extension);
