// ResourceTable.cpp: the table itself, written in load order: the hero pictures, the menu and
// game sprites and strips with the hero frames and clone copies cut among them, the menu
// screen, the level-piece sets, then the sounds with their loopers right after their sound.
#include "resources/ResourceTable.h"

#include <cctype>

namespace {

using R = ResourceId;
using K = ResourceKind;

constexpr ResourceEntry heroPicture(R id, const char* name, int frames, int width, int height)
{
    return {id, K::HeroPicture, name, frames, kUncounted, id, 0, 0, width, height};
}
constexpr ResourceEntry atlas(R id)
{
    return {id, K::Atlas, nullptr, 0, kUncounted, id, 0, 0, 0, 0};
}
constexpr ResourceEntry sprite(R id, const char* name, int width, int height, unsigned flags = 0)
{
    return {id, K::Sprite, name, 1, flags, id, 0, 1, width, height};
}
constexpr ResourceEntry strip(R id, const char* name, int frames, int width, int height,
                              unsigned flags = 0)
{
    return {id, K::Strip, name, frames, flags, id, 0, (flags & kUncounted) ? 0 : 1, width, height};
}
constexpr ResourceEntry heroSprite(R id, R picture)
{
    return {id, K::HeroSprite, nullptr, 1, 0, picture, 0, 1, 0, 0};
}
constexpr ResourceEntry heroStrip(R id, R picture, int frames)
{
    return {id, K::HeroStrip, nullptr, frames, 0, picture, 0, 1, 0, 0};
}
constexpr ResourceEntry cloneSprite(R id, R picture)
{
    return {id, K::CloneSprite, nullptr, 1, 0, picture, 0, 1, 0, 0};
}
constexpr ResourceEntry cloneStrip(R id, R picture, int frames)
{
    return {id, K::CloneStrip, nullptr, frames, 0, picture, 0, 1, 0, 0};
}
constexpr ResourceEntry sound(R id, const char* name, int count = kDefaultSoundCount)
{
    return {id, K::Sound, name, 0, 0, id, count, 1, 0, 0};
}
constexpr ResourceEntry looper(R id, R sound, unsigned flags, int steps)
{
    return {id, K::Looper, nullptr, 0, flags, sound, 0, steps, 0, 0};
}

const ResourceEntry kLoading[] = {
    heroPicture(R::ImageZubRun, "textures\\zubrun", 18, 54, 54),
    heroPicture(R::ImageZubRunCannon, "textures\\zubruncannon", 18, 54, 54),
    heroPicture(R::ImageZubRunGun, "textures\\zubrungun", 18, 54, 54),
    heroPicture(R::ImageZubStanding, "textures\\zubstanding", 1, 54, 54),
    heroPicture(R::ImageZubStandingCannon, "textures\\zubstandingcannon", 1, 54, 54),
    heroPicture(R::ImageZubStandingGun, "textures\\zubstandinggun", 1, 54, 54),
    heroPicture(R::ImageZubStandingGunRecoil, "textures\\zubstandinggunrecoil", 1, 54, 54),
    heroPicture(R::ImageZubStandingGunUp, "textures\\zubstandinggunup", 1, 54, 54),
    heroPicture(R::ImageZubStandingGunDown, "textures\\zubstandinggundown", 1, 54, 54),
    heroPicture(R::ImageZubClimb, "textures\\zubclimb", 25, 54, 54),
    heroPicture(R::ImageZubClimbCannon, "textures\\zubclimbcannon", 25, 54, 54),
    heroPicture(R::ImageZubJump, "textures\\zubjump", 1, 54, 54),
    heroPicture(R::ImageZubJumpCannon, "textures\\zubjumpcannon", 1, 54, 54),
    heroPicture(R::ImageZubSlide, "textures\\zubslide", 11, 54, 54),
    heroPicture(R::ImageZubChain, "textures\\zubchain", 30, 54, 54),
    heroPicture(R::ImageZubShip, "textures\\zubship", 1, 64, 64),
    heroPicture(R::ImageZubBroken, "textures\\zubbroken", 3, 54, 54),
    heroPicture(R::ImageZubAimCannon, "textures\\zubaimcannon", 3, 54, 54),
    heroPicture(R::ImageZubBurnt, "textures\\zubburnt", 4, 54, 54),
    heroPicture(R::ImageZubClimbGun, "textures\\zubclimbgun", 2, 54, 54),
    heroPicture(R::ImageZubShock, "textures\\zubshock", 2, 54, 54),
    heroPicture(R::ImageZubEnergize, "textures\\zubenergize", 1, 54, 54),
    sprite(R::HowToPlayMask, "textures\\howtoplaymask", 800, 600),
    sprite(R::ClickHereToPlayNow, "textures\\clickheretoplaynow", 302, 56),
    sprite(R::RandomizeLevelsCheck, "textures\\randomizelevelscheck", 16, 16),
    atlas(R::TextureSplatter),
    sprite(R::Panel, "textures\\panel", 800, 76),
    sprite(R::BackgroundGear1, "Textures\\backgrounds\\gear1", 128, 128),
    heroStrip(R::ZubRun, R::ImageZubRun, 18),
    heroStrip(R::ZubRunCannon, R::ImageZubRunCannon, 18),
    heroStrip(R::ZubRunGun, R::ImageZubRunGun, 18),
    heroSprite(R::ZubStanding, R::ImageZubStanding),
    heroSprite(R::ZubStandingCannon, R::ImageZubStandingCannon),
    heroSprite(R::ZubStandingGun, R::ImageZubStandingGun),
    heroSprite(R::ZubStandingGunRecoil, R::ImageZubStandingGunRecoil),
    heroSprite(R::ZubStandingGunUp, R::ImageZubStandingGunUp),
    heroSprite(R::ZubStandingGunDown, R::ImageZubStandingGunDown),
    heroStrip(R::ZubClimb, R::ImageZubClimb, 25),
    heroStrip(R::ZubClimbCannon, R::ImageZubClimbCannon, 25),
    heroSprite(R::ZubJump, R::ImageZubJump),
    heroSprite(R::ZubJumpCannon, R::ImageZubJumpCannon),
    heroStrip(R::ZubSlide, R::ImageZubSlide, 11),
    heroStrip(R::ZubChain, R::ImageZubChain, 30),
    strip(R::BombStrip, "Textures\\bomb", 12, 36, 36),
    strip(R::BombStripRed, "Textures\\bomb-red", 12, 36, 36),
    sprite(R::DisintegratorBlast, "textures\\disintegratorblast", 64, 64),
    strip(R::SmartDart, "textures\\smartdart", 4, 32, 32),
    strip(R::PopDart, "textures\\popdart", 4, 32, 32),
    strip(R::HarmlessDart, "textures\\harmlessdart", 4, 32, 32),
    sprite(R::SmokyBit, "textures\\smokybit", 16, 16),
    heroSprite(R::ZubShip, R::ImageZubShip),
    sprite(R::Exhaust, "textures\\exhaust", 32, 32),
    heroSprite(R::ZubEnergize, R::ImageZubEnergize),
    sprite(R::ZubEnergizeHalo, "textures\\zubenergizehalo", 64, 64),
    heroStrip(R::ZubBroken, R::ImageZubBroken, 3),
    sprite(R::RopeTop, "Textures\\ropetop", 16, 16),
    sprite(R::ChainTop, "Textures\\chaintop", 20, 16),
    sprite(R::ChainTip, "Textures\\chaintip", 14, 18),
    sprite(R::Wall, "Textures\\wall", 18, 18, kBorder),
    sprite(R::RopeTopRed, "Textures\\ropetop-Red", 16, 16),
    sprite(R::ChainTopRed, "Textures\\chaintop-Red", 20, 16),
    sprite(R::ChainTipRed, "Textures\\chaintip-Red", 14, 18),
    sprite(R::WallRed, "Textures\\wall-Red", 18, 18, kBorder),
    strip(R::Ouchies, "textures\\ouchies", 4, 24, 24),
    sprite(R::ImpactStar, "textures\\impactstar", 48, 48),
    sprite(R::ShockStar, "textures\\shockstar", 40, 40),
    sprite(R::ShockStarOutline, "textures\\shockstaroutline", 40, 40),
    heroStrip(R::ZubShock, R::ImageZubShock, 2),
    sprite(R::TransitionH, "textures\\transitionH", 204, 204),
    sprite(R::BackgroundHaywireMessage, "textures\\backgrounds\\haywiremessage", 240, 42),
    sprite(R::SecurityBotStanding, "textures\\securitybotstanding", 54, 54),
    strip(R::SecurityBotRun, "textures\\securitybotrun", 18, 54, 54),
    strip(R::SecurityBotRunCarrying, "textures\\securitybotruncarrying", 18, 54, 80),
    strip(R::SecurityBotClimb, "textures\\securitybotclimb", 25, 54, 54),
    strip(R::SecurityBotClimbCarrying, "textures\\securitybotclimbcarrying", 25, 54, 54),
    sprite(R::SecurityBotThrow, "textures\\securitybotthrow", 54, 64),
    sprite(R::GlareHalo, "textures\\glarehalo", 64, 64),
    sprite(R::GlareLight, "textures\\glarelight", 128, 128),
    heroStrip(R::ZubAimCannon, R::ImageZubAimCannon, 3),
    sprite(R::Saucer, "textures\\saucer", 80, 40),
    strip(R::SaucerRing, "textures\\saucerring", 11, 80, 24),
    sprite(R::SaucerLaser, "textures\\saucerlaser", 16, 16),
    sprite(R::PopDartPop, "textures\\popdartpop", 48, 48),
    sprite(R::Tray, "textures\\tray", 40, 16),
    strip(R::FallingBomb, "textures\\fallingbomb", 21, 36, 36),
    sprite(R::BackgroundFan, "textures\\backgrounds\\fan", 160, 160),
    sprite(R::SteelBall, "Textures\\steelball", 48, 48),
    sprite(R::SteelBallGlow, "Textures\\steelballglow", 64, 64),
    sprite(R::SteelBallBand, "Textures\\steelballband", 48, 48),
    strip(R::Hailstone, "textures\\hailstone", 36, 24, 24),
    sprite(R::Spark, "Textures\\spark", 8, 8),
    sprite(R::BackgroundWagonWheel, "textures\\backgrounds\\wagonwheel", 256, 256),
    heroStrip(R::ZubBurnt, R::ImageZubBurnt, 4),
    sprite(R::LaserBolt, "textures\\laserbolt", 32, 8),
    heroStrip(R::ZubClimbGun, R::ImageZubClimbGun, 2),
    sprite(R::Blast, "textures\\blast", 96, 96),
    sprite(R::BlastOutline, "textures\\blastOutline", 96, 96),
    sprite(R::SmashGirder, "textures\\smashgirder", 64, 32),
    sprite(R::Splash, "textures\\splash", 64, 32),
    sprite(R::Bubble, "textures\\bubble", 16, 16),
    strip(R::ManOWar, "Textures\\manowar", 11, 48, 64),
    sprite(R::ZubConsumed, "textures\\zubconsumed", 54, 54),
    sprite(R::JellyGlob, "textures\\jellyglob", 12, 12),
    strip(R::Squid, "textures\\squid", 11, 48, 48),
    strip(R::SquidJump, "textures\\squidjump", 11, 48, 48),
    sprite(R::ZubSqueeze, "textures\\zubsqueeze", 54, 54),
    strip(R::FootBomb, "textures\\footbomb", 18, 54, 54),
    strip(R::FootBombLadder, "textures\\footbombladder", 25, 54, 54),
    sprite(R::OttoStanding, "textures\\ottostanding", 64, 64),
    strip(R::OttoRun, "textures\\ottorun", 18, 64, 64),
    strip(R::OttoClimb, "textures\\ottoclimb", 25, 64, 64),
    cloneStrip(R::CloneRunGun, R::ImageZubRunGun, 18),
    cloneSprite(R::CloneStandingGun, R::ImageZubStandingGun),
    cloneSprite(R::CloneStandingGunRecoil, R::ImageZubStandingGunRecoil),
    cloneSprite(R::CloneJump, R::ImageZubJump),
    cloneStrip(R::CloneSlide, R::ImageZubSlide, 11),
    cloneStrip(R::CloneBroken, R::ImageZubBroken, 3),
    cloneStrip(R::CloneClimbGun, R::ImageZubClimbGun, 2),
    cloneStrip(R::CloneClimb, R::ImageZubClimb, 25),
    strip(R::ExitButton, "textures\\exitbutton", 3, 80, 80),
    strip(R::NormalGame, "textures\\normalgame", 3, 222, 64),
    strip(R::MainMenuButton, "textures\\mainmenubutton", 3, 262, 56),
    sprite(R::MainMenuCradle, "textures\\mainmenucradle", 320, 96),
    sprite(R::NewProfileDialog, "textures\\newprofiledialog", 480, 200),
    strip(R::OkButton, "textures\\okbutton", 3, 80, 40),
    strip(R::ProfileManagerButton, "textures\\profilemanagerbutton", 3, 198, 56),
    strip(R::BigButton, "textures\\bigbutton", 3, 100, 40),
    strip(R::OkButtonCover, "textures\\okbuttoncover", 2, 80, 24),
    strip(R::CreateButtonCover, "textures\\createbuttoncover", 2, 80, 24),
    strip(R::DeleteButtonCover, "textures\\deletebuttoncover", 2, 80, 24),
    strip(R::MenuButton, "textures\\menubutton", 3, 72, 48),
    sprite(R::InGameMenuBkg, "textures\\ingamemenubkg", 260, 240),
    strip(R::InGameMenuButton, "textures\\ingamemenubutton", 3, 240, 50),
    sprite(R::PMDialogBkg, "textures\\pmdialogbkg", 360, 360),
    sprite(R::OptionsBkg, "textures\\optionsbkg", 500, 400),
    sprite(R::Options, "textures\\options", 500, 400),
    strip(R::Medals, "textures\\medals", 5, 64, 64),
    strip(R::HighScoreButton, "textures\\highscorebutton", 3, 88, 76),
    strip(R::SurvivalButton, "textures\\survivalbutton", 3, 124, 96),
    strip(R::DaredevilButton, "textures\\daredevilbutton", 3, 124, 96),
    strip(R::ScrambledButton, "textures\\scrambledbutton", 3, 124, 96),
    strip(R::UltimateButton, "textures\\ultimatebutton", 3, 124, 96),
    sprite(R::BonusCounterThing, "textures\\bonuscounterthing", 86, 50),
    sprite(R::NormalGameAward, "textures\\normalgameaward", 64, 64),
    sprite(R::BonusGameAward, "textures\\bonusgameaward", 64, 64),
    strip(R::Fireball, "textures\\fireball", 20, 48, 48),
    strip(R::Freeze, "textures\\freeze", 20, 48, 48),
    sprite(R::HalfBlast, "textures\\halfblast", 64, 64),
    strip(R::Liz0, "textures\\liz", 3, 128, 72),
    strip(R::Liz1, "textures\\liz2", 3, 128, 72),
    sprite(R::IceCube, "textures\\icecube", 64, 64),
    sprite(R::Shard, "textures\\shard", 12, 12),
    sprite(R::Eyeball, "textures\\eyeball", 48, 48),
    sprite(R::EyeballPupil, "textures\\eyeballpupil", 16, 16),
    sprite(R::EyeballHalo, "textures\\eyeballhalo", 96, 96),
    sprite(R::EyeballPop, "textures\\eyeballpop", 64, 64),
    sprite(R::HoloCamera, "textures\\holocamera", 64, 48),
    sprite(R::HoloRay, "textures\\holoray", 48, 69),
    sprite(R::DeathRayCenter, "textures\\deathraycenter", 64, 64),
    sprite(R::DeathRayTurret, "textures\\deathrayturret", 128, 128),
    sprite(R::Barrel, "textures\\barrel", 64, 64),
    sprite(R::BarrelZub, "textures\\barrelzub", 64, 64),
    sprite(R::BarrelBacking, "textures\\barrelbacking", 80, 80),
    sprite(R::WindDot, "textures\\winddot", 8, 8),
    strip(R::Fan, "textures\\fan", 41, 64, 32),
    strip(R::Phage, "textures\\phage", 2, 32, 32),
    sprite(R::ZubChunk, "textures\\zubchunk", 12, 12),
    sprite(R::SteamJet, "textures\\steamjet", 32, 64),
    sprite(R::Crusher, "textures\\crusher", 240, 80),
    sprite(R::PrincessGanymede, "textures\\princessganymede", 54, 54),
    sprite(R::PrincessGanymedeHalo, "textures\\princessganymedehalo", 96, 96),
    sprite(R::PrincessPanic, "textures\\princesspanic", 54, 54),
    sprite(R::PrincessEnergize, "textures\\princessenergize", 54, 54),
    sprite(R::Gem, "textures\\gem", 24, 24),
    sprite(R::Mothership, "textures\\mothership", 360, 160),
    strip(R::Lightning, "textures\\lightning", 4, 48, 160),
    sprite(R::LightningSpark, "textures\\lightningspark", 16, 16),
    sprite(R::HomingMissile, "textures\\homingmissile", 40, 16),
    strip(R::MiniMedals, "textures\\minimedals", 5, 24, 24, kUncounted),
    sprite(R::BonusSurvivalBonus, "textures\\bonus\\survivalbonus", 300, 60),
    sprite(R::MenuScreen, "textures\\menuscreen", 800, 600, kClosesAtlas),
    sprite(R::Girder, "textures\\girder", 16, 64, kWrappable),
    sprite(R::Ladder, "textures\\ladder", 32, 32),
    sprite(R::Rope, "textures\\rope", 8, 32, kWrappable),
    sprite(R::Chain, "textures\\chain", 12, 32, kWrappable),
    sprite(R::GirderRed, "textures\\girder-Red", 16, 64, kWrappable),
    sprite(R::LadderRed, "textures\\ladder-Red", 32, 32),
    sprite(R::RopeRed, "textures\\rope-Red", 8, 32, kWrappable),
    sprite(R::ChainRed, "textures\\chain-Red", 12, 32, kWrappable),
    sprite(R::DisintegratorBeam, "textures\\DisintegratorBeam", 16, 32, kWrappable),
    sound(R::SoundFootstep0, "sounds\\footstep1"),
    sound(R::SoundFootstep1, "sounds\\footstep2"),
    sound(R::SoundJump, "sounds\\jump"),
    sound(R::SoundGetBomb, "sounds\\getbomb"),
    sound(R::SoundDisintegratorBeam, "sounds\\disintegratorbeamsound"),
    sound(R::SoundDartZoom, "sounds\\dartzoom"),
    sound(R::SoundShip, "sounds\\shipsound"),
    sound(R::SoundShipLeave, "sounds\\shipleavesound"),
    sound(R::SoundEnergize, "sounds\\energize"),
    sound(R::SoundOuchCrunch, "sounds\\ouchcrunch"),
    sound(R::SoundElectroBurst, "sounds\\electroburst"),
    sound(R::SoundElectrocute, "sounds\\electrocute"),
    sound(R::SoundRopeTwang, "sounds\\ropetwang"),
    sound(R::SoundRopeHiss, "sounds\\ropehiss"),
    looper(R::LoopRopeHiss, R::SoundRopeHiss, kQuickFade, 2),
    looper(R::LoopRopeHissLow, R::SoundRopeHiss, kQuickFade | kLowPitch, 3),
    sound(R::SoundClimbChain, "sounds\\climbchain"),
    sound(R::SoundRoboClank, "sounds\\roboclank"),
    sound(R::SoundSiren, "sounds\\siren"),
    looper(R::LoopSiren, R::SoundSiren, 0, 1),
    sound(R::SoundRoboGrab, "sounds\\robograb"),
    sound(R::SoundChargeCannon, "sounds\\chargecannon"),
    sound(R::SoundBrovaneCannonFire, "sounds\\brovanecannonfire"),
    sound(R::SoundSpaceLaser, "sounds\\spacelaser", 0),
    looper(R::LoopSpaceLaser, R::SoundSpaceLaser, 0, 1),
    sound(R::SoundDeathRayed, "sounds\\deathrayed"),
    sound(R::SoundTing, "sounds\\ting"),
    sound(R::SoundSpaceHum, "sounds\\spacehum", 2),
    sound(R::SoundPopDartBoom, "Sounds\\popdartboom"),
    sound(R::SoundDropBomb, "Sounds\\dropbomb"),
    sound(R::SoundBigExplode, "Sounds\\bigexplode"),
    sound(R::SoundBallHit, "Sounds\\ballhit"),
    sound(R::SoundSteamPants, "Sounds\\SteamPants"),
    sound(R::SoundGloop, "sounds\\gloop"),
    sound(R::SoundHit, "sounds\\hit"),
    sound(R::SoundDissolve, "sounds\\dissolve"),
    looper(R::LoopDissolve, R::SoundDissolve, 0, 0),
    sound(R::SoundHailClink, "sounds\\hailclink"),
    sound(R::SoundLaserOuch, "sounds\\laserouch"),
    sound(R::SoundTheForce, "sounds\\theforce", 10),
    sound(R::SoundRubbleFall, "sounds\\rubblefall"),
    sound(R::SoundRubbleSmash, "sounds\\rubblesmash"),
    sound(R::SoundHeadCrunch, "sounds\\headcrunch"),
    sound(R::SoundRiseWater, "sounds\\risewater"),
    sound(R::SoundSplashIn, "sounds\\splashin"),
    sound(R::SoundSonar, "sounds\\sonar"),
    sound(R::SoundSquidJump, "sounds\\squidjump"),
    sound(R::SoundSquish, "sounds\\squish"),
    sound(R::SoundSqueeze, "sounds\\squeeze"),
    sound(R::SoundCuckoo, "sounds\\cuckoo"),
    sound(R::SoundClick, "sounds\\click"),
    sound(R::SoundOpenPanel, "sounds\\openpanel"),
    sound(R::SoundBonus, "sounds\\bonus"),
    sound(R::SoundBuzzer, "sounds\\buzzer"),
    sound(R::SoundClickButton, "sounds\\clickbutton"),
    sound(R::SoundHilite, "sounds\\hilite"),
    sound(R::SoundShootFireball, "sounds\\shootfireball"),
    sound(R::SoundExplodeFireball, "sounds\\explodefireball"),
    sound(R::SoundThud, "sounds\\thud"),
    sound(R::SoundFreezeYa, "sounds\\freezeya"),
    sound(R::SoundBreakTheIce, "sounds\\breaktheice"),
    sound(R::SoundFreezerChase, "sounds\\freezerchase"),
    sound(R::SoundFreezerMove, "sounds\\freezermove"),
    sound(R::SoundClink, "sounds\\clink"),
    sound(R::SoundEyeballPop, "sounds\\eyeballpop"),
    sound(R::SoundVanish, "sounds\\vanish"),
    sound(R::SoundThrob, "sounds\\throb"),
    looper(R::LoopThrob, R::SoundThrob, 0, 1),
    sound(R::SoundUnvanish, "sounds\\unvanish"),
    sound(R::SoundMakeHologram, "sounds\\makehologram"),
    sound(R::SoundTakeHologram, "sounds\\takehologram"),
    sound(R::SoundDeathRayImpact, "sounds\\deathrayimpact"),
    looper(R::LoopDeathRayImpact, R::SoundDeathRayImpact, 0, 1),
    sound(R::SoundBarrelShoot, "sounds\\barrelshoot"),
    sound(R::SoundBarrelLand, "sounds\\barrelland"),
    sound(R::SoundFan, "sounds\\fansound"),
    sound(R::SoundWindy, "sounds\\windy"),
    looper(R::LoopWindy, R::SoundWindy, 0, 1),
    sound(R::SoundCircularSaw, "sounds\\circularsaw"),
    sound(R::SoundMachine, "sounds\\machine"),
    sound(R::SoundSkid, "sounds\\skid"),
    sound(R::SoundPhageNibble, "sounds\\phagenibble", 3),
    sound(R::SoundPhageStop, "sounds\\phagestop", 1),
    sound(R::SoundCrunch, "sounds\\crunch"),
    sound(R::SoundSmallBurst, "sounds\\smallburst"),
    sound(R::SoundSpreading, "sounds\\spreading"),
    sound(R::SoundHeavy, "sounds\\heavy"),
    sound(R::SoundZapZapZap, "sounds\\zapzapzap"),
    sound(R::SoundMakeBomb, "sounds\\makebomb"),
    sound(R::SoundTracking, "sounds\\tracking"),
    sound(R::SoundLaunchMissile, "sounds\\launchmissile"),
};

const ResourceEntry kTitleScreen[] = {
    sprite(R::LoadingBarFilled, "textures\\loadingbarfilled", 400, 24),
    strip(R::BigPlayButton, "textures\\bigplaybutton", 3, 400, 48),
    sprite(R::Title, "textures\\title", 800, 600),
};

} // namespace

bool ResourceEntry::IsPicture() const
{
    return kind == K::HeroPicture || kind == K::Sprite || kind == K::Strip;
}

const ResourceTable& ResourceTable::Loading()
{
    static const ResourceTable table(kLoading, sizeof kLoading / sizeof kLoading[0]);
    return table;
}

const ResourceTable& ResourceTable::TitleScreen()
{
    static const ResourceTable table(kTitleScreen, sizeof kTitleScreen / sizeof kTitleScreen[0]);
    return table;
}

const ResourceEntry* ResourceTable::Find(ResourceId id) const
{
    for (const ResourceEntry& entry : *this)
    {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

int ResourceTable::Steps() const
{
    int steps = 0;
    for (const ResourceEntry& entry : *this)
        steps += entry.steps;
    return steps;
}

std::string GeneratedFileName(const char* name, const char* extension)
{
    std::string file;
    for (const char* c = name; *c; ++c)
    {
        file += *c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return file + extension;
}
