// ResourceTable.cpp: the table itself, written in load order: the hero pictures, the menu and
// game sprites and strips with the hero frames and clone copies cut among them, the menu
// screen, the level-piece sets, then the sounds with their loopers right after their sound.
#include "ResourceTable.h"

#include <cctype>

namespace {

using R = ResourceId;
using K = ResourceKind;

// Describes every picture, strip, sound and looper the game loads as constant tables of entries,
// and answers lookups and progress totals over them. Each small builder fills one entry for its
// kind: pictures with their own files, frames cut from a hero picture, and loopers tied to an
// earlier sound. Each entry also says how many loading-bar steps it adds. Loading() and
// TitleScreen() wrap the two arrays in tables built once on first use; ZubBrovaneApp::Load sizes
// its progress total with Loading().Steps() before loading. A hero picture has one frame, is
// flagged kUncounted, refers to itself as its source and adds no steps, so only the sprites and
// strips cut from it count toward progress.
constexpr ResourceEntry heroPicture(R id, const char* name) {
  return {id, K::HeroPicture, name, 1, kUncounted, id, 0, 0};
}
// An atlas has no file name and zero frames, is flagged kUncounted and adds no steps; in kLoading
// it sits among the sprites, and MenuScreen later carries kClosesAtlas.
constexpr ResourceEntry atlas(R id) { return {id, K::Atlas, nullptr, 0, kUncounted, id, 0, 0}; }
// A sprite is one frame from its own file and always adds one step, whatever its flags; kBorder,
// kWrappable and kClosesAtlas pass through unchanged, for example Wall takes kBorder and Girder
// takes kWrappable.
constexpr ResourceEntry sprite(R id, const char* name, unsigned flags = 0) {
  return {id, K::Sprite, name, 1, flags, id, 0, 1};
}
// Only the kUncounted bit decides the step: MiniMedals, five frames with kUncounted, adds 0 steps,
// while Medals, five frames and no flags, adds 1. Other flag bits are kept but leave the step at
// 1.
constexpr ResourceEntry strip(R id, const char* name, int frames, unsigned flags = 0) {
  return {id, K::Strip, name, frames, flags, id, 0, (flags & kUncounted) ? 0 : 1};
}
// Has no name of its own; the picture argument becomes the entry's source, so the frame is cut
// from that hero picture. In kLoading every hero picture appears before the frames cut from it,
// and its flags are always 0.
constexpr ResourceEntry heroSprite(R id, R picture) {
  return {id, K::HeroSprite, nullptr, 1, 0, picture, 0, 1};
}
// Like heroSprite but with a frame count, for example ZubRun takes 18 frames from ImageZubRun; it
// adds one step however many frames it has.
constexpr ResourceEntry heroStrip(R id, R picture, int frames) {
  return {id, K::HeroStrip, nullptr, frames, 0, picture, 0, 1};
}
// Takes the same hero picture as the hero frames but is marked CloneSprite, so the same image
// yields separate clone entries. CloneJump, for instance, reuses ImageZubJump.
constexpr ResourceEntry cloneSprite(R id, R picture) {
  return {id, K::CloneSprite, nullptr, 1, 0, picture, 0, 1};
}
// CloneStrip counterpart with a frame count; CloneClimb takes 25 frames from ImageZubClimb, the
// same as ZubClimb, but as its own entry.
constexpr ResourceEntry cloneStrip(R id, R picture, int frames) {
  return {id, K::CloneStrip, nullptr, frames, 0, picture, 0, 1};
}
// A sound has no frames and adds one step; its count is kDefaultSoundCount unless given, as with
// SpaceLaser at 0, SpaceHum at 2 and TheForce at 10.
constexpr ResourceEntry sound(R id, const char* name, int count = kDefaultSoundCount) {
  return {id, K::Sound, name, 0, 0, id, count, 1};
}
// A looper has no file; the sound argument becomes its source, and its step count is given
// outright rather than fixed. Of the loopers in kLoading, LoopDissolve adds 0, LoopSiren adds 1,
// LoopRopeHiss adds 2 and LoopRopeHissLow, built with kQuickFade and kLowPitch, adds 3.
constexpr ResourceEntry looper(R id, R sound, unsigned flags, int steps) {
  return {id, K::Looper, nullptr, 0, flags, sound, 0, steps};
}

// Order matters to Find, which returns the first match, and to the entries that point back at a
// source, which always come after it here: each hero picture precedes its frames, and each looper
// directly follows its sound. Two loopers share SoundRopeHiss and differ only in flags and steps.
const ResourceEntry kLoading[] = {
    heroPicture(R::ImageZubRun, "textures\\zubrun"),
    heroPicture(R::ImageZubRunCannon, "textures\\zubruncannon"),
    heroPicture(R::ImageZubRunGun, "textures\\zubrungun"),
    heroPicture(R::ImageZubStanding, "textures\\zubstanding"),
    heroPicture(R::ImageZubStandingCannon, "textures\\zubstandingcannon"),
    heroPicture(R::ImageZubStandingGun, "textures\\zubstandinggun"),
    heroPicture(R::ImageZubStandingGunRecoil, "textures\\zubstandinggunrecoil"),
    heroPicture(R::ImageZubStandingGunUp, "textures\\zubstandinggunup"),
    heroPicture(R::ImageZubStandingGunDown, "textures\\zubstandinggundown"),
    heroPicture(R::ImageZubClimb, "textures\\zubclimb"),
    heroPicture(R::ImageZubClimbCannon, "textures\\zubclimbcannon"),
    heroPicture(R::ImageZubJump, "textures\\zubjump"),
    heroPicture(R::ImageZubJumpCannon, "textures\\zubjumpcannon"),
    heroPicture(R::ImageZubSlide, "textures\\zubslide"),
    heroPicture(R::ImageZubChain, "textures\\zubchain"),
    heroPicture(R::ImageZubShip, "textures\\zubship"),
    heroPicture(R::ImageZubBroken, "textures\\zubbroken"),
    heroPicture(R::ImageZubAimCannon, "textures\\zubaimcannon"),
    heroPicture(R::ImageZubBurnt, "textures\\zubburnt"),
    heroPicture(R::ImageZubClimbGun, "textures\\zubclimbgun"),
    heroPicture(R::ImageZubShock, "textures\\zubshock"),
    heroPicture(R::ImageZubEnergize, "textures\\zubenergize"),
    sprite(R::HowToPlayMask, "textures\\howtoplaymask"),
    sprite(R::ClickHereToPlayNow, "textures\\clickheretoplaynow"),
    sprite(R::RandomizeLevelsCheck, "textures\\randomizelevelscheck"),
    atlas(R::TextureSplatter),
    sprite(R::Panel, "textures\\panel"),
    sprite(R::BackgroundGear1, "Textures\\backgrounds\\gear1"),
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
    strip(R::BombStrip, "Textures\\bomb", 12),
    strip(R::BombStripRed, "Textures\\bomb-red", 12),
    sprite(R::DisintegratorBlast, "textures\\disintegratorblast"),
    strip(R::SmartDart, "textures\\smartdart", 4),
    strip(R::PopDart, "textures\\popdart", 4),
    strip(R::HarmlessDart, "textures\\harmlessdart", 4),
    sprite(R::SmokyBit, "textures\\smokybit"),
    heroSprite(R::ZubShip, R::ImageZubShip),
    sprite(R::Exhaust, "textures\\exhaust"),
    heroSprite(R::ZubEnergize, R::ImageZubEnergize),
    sprite(R::ZubEnergizeHalo, "textures\\zubenergizehalo"),
    heroStrip(R::ZubBroken, R::ImageZubBroken, 3),
    sprite(R::RopeTop, "Textures\\ropetop"),
    sprite(R::ChainTop, "Textures\\chaintop"),
    sprite(R::ChainTip, "Textures\\chaintip"),
    sprite(R::Wall, "Textures\\wall", kBorder),
    sprite(R::RopeTopRed, "Textures\\ropetop-Red"),
    sprite(R::ChainTopRed, "Textures\\chaintop-Red"),
    sprite(R::ChainTipRed, "Textures\\chaintip-Red"),
    sprite(R::WallRed, "Textures\\wall-Red", kBorder),
    strip(R::Ouchies, "textures\\ouchies", 4),
    sprite(R::ImpactStar, "textures\\impactstar"),
    sprite(R::ShockStar, "textures\\shockstar"),
    sprite(R::ShockStarOutline, "textures\\shockstaroutline"),
    heroStrip(R::ZubShock, R::ImageZubShock, 2),
    sprite(R::TransitionH, "textures\\transitionH"),
    sprite(R::BackgroundHaywireMessage, "textures\\backgrounds\\haywiremessage"),
    sprite(R::SecurityBotStanding, "textures\\securitybotstanding"),
    strip(R::SecurityBotRun, "textures\\securitybotrun", 18),
    strip(R::SecurityBotRunCarrying, "textures\\securitybotruncarrying", 18),
    strip(R::SecurityBotClimb, "textures\\securitybotclimb", 25),
    strip(R::SecurityBotClimbCarrying, "textures\\securitybotclimbcarrying", 25),
    sprite(R::SecurityBotThrow, "textures\\securitybotthrow"),
    sprite(R::GlareHalo, "textures\\glarehalo"),
    sprite(R::GlareLight, "textures\\glarelight"),
    heroStrip(R::ZubAimCannon, R::ImageZubAimCannon, 3),
    sprite(R::Saucer, "textures\\saucer"),
    strip(R::SaucerRing, "textures\\saucerring", 11),
    sprite(R::SaucerLaser, "textures\\saucerlaser"),
    sprite(R::PopDartPop, "textures\\popdartpop"),
    sprite(R::Tray, "textures\\tray"),
    strip(R::FallingBomb, "textures\\fallingbomb", 21),
    sprite(R::BackgroundFan, "textures\\backgrounds\\fan"),
    sprite(R::SteelBall, "Textures\\steelball"),
    sprite(R::SteelBallGlow, "Textures\\steelballglow"),
    sprite(R::SteelBallBand, "Textures\\steelballband"),
    strip(R::Hailstone, "textures\\hailstone", 36),
    sprite(R::Spark, "Textures\\spark"),
    sprite(R::BackgroundWagonWheel, "textures\\backgrounds\\wagonwheel"),
    heroStrip(R::ZubBurnt, R::ImageZubBurnt, 4),
    sprite(R::LaserBolt, "textures\\laserbolt"),
    heroStrip(R::ZubClimbGun, R::ImageZubClimbGun, 2),
    sprite(R::Blast, "textures\\blast"),
    sprite(R::BlastOutline, "textures\\blastOutline"),
    sprite(R::SmashGirder, "textures\\smashgirder"),
    sprite(R::Splash, "textures\\splash"),
    sprite(R::Bubble, "textures\\bubble"),
    strip(R::ManOWar, "Textures\\manowar", 11),
    sprite(R::ZubConsumed, "textures\\zubconsumed"),
    sprite(R::JellyGlob, "textures\\jellyglob"),
    strip(R::Squid, "textures\\squid", 11),
    strip(R::SquidJump, "textures\\squidjump", 11),
    sprite(R::ZubSqueeze, "textures\\zubsqueeze"),
    strip(R::FootBomb, "textures\\footbomb", 18),
    strip(R::FootBombLadder, "textures\\footbombladder", 25),
    sprite(R::OttoStanding, "textures\\ottostanding"),
    strip(R::OttoRun, "textures\\ottorun", 18),
    strip(R::OttoClimb, "textures\\ottoclimb", 25),
    cloneStrip(R::CloneRunGun, R::ImageZubRunGun, 18),
    cloneSprite(R::CloneStandingGun, R::ImageZubStandingGun),
    cloneSprite(R::CloneStandingGunRecoil, R::ImageZubStandingGunRecoil),
    cloneSprite(R::CloneJump, R::ImageZubJump),
    cloneStrip(R::CloneSlide, R::ImageZubSlide, 11),
    cloneStrip(R::CloneBroken, R::ImageZubBroken, 3),
    cloneStrip(R::CloneClimbGun, R::ImageZubClimbGun, 2),
    cloneStrip(R::CloneClimb, R::ImageZubClimb, 25),
    strip(R::ExitButton, "textures\\exitbutton", 3),
    strip(R::NormalGame, "textures\\normalgame", 3),
    strip(R::MainMenuButton, "textures\\mainmenubutton", 3),
    sprite(R::MainMenuCradle, "textures\\mainmenucradle"),
    sprite(R::NewProfileDialog, "textures\\newprofiledialog"),
    strip(R::OkButton, "textures\\okbutton", 3),
    strip(R::ProfileManagerButton, "textures\\profilemanagerbutton", 3),
    strip(R::BigButton, "textures\\bigbutton", 3),
    strip(R::OkButtonCover, "textures\\okbuttoncover", 2),
    strip(R::CreateButtonCover, "textures\\createbuttoncover", 2),
    strip(R::DeleteButtonCover, "textures\\deletebuttoncover", 2),
    strip(R::MenuButton, "textures\\menubutton", 3),
    sprite(R::InGameMenuBkg, "textures\\ingamemenubkg"),
    strip(R::InGameMenuButton, "textures\\ingamemenubutton", 3),
    sprite(R::PMDialogBkg, "textures\\pmdialogbkg"),
    sprite(R::OptionsBkg, "textures\\optionsbkg"),
    sprite(R::Options, "textures\\options"),
    strip(R::Medals, "textures\\medals", 5),
    strip(R::HighScoreButton, "textures\\highscorebutton", 3),
    strip(R::SurvivalButton, "textures\\survivalbutton", 3),
    strip(R::DaredevilButton, "textures\\daredevilbutton", 3),
    strip(R::ScrambledButton, "textures\\scrambledbutton", 3),
    strip(R::UltimateButton, "textures\\ultimatebutton", 3),
    sprite(R::BonusCounterThing, "textures\\bonuscounterthing"),
    sprite(R::NormalGameAward, "textures\\normalgameaward"),
    sprite(R::BonusGameAward, "textures\\bonusgameaward"),
    strip(R::Fireball, "textures\\fireball", 20),
    strip(R::Freeze, "textures\\freeze", 20),
    sprite(R::HalfBlast, "textures\\halfblast"),
    strip(R::Liz0, "textures\\liz", 3),
    strip(R::Liz1, "textures\\liz2", 3),
    sprite(R::IceCube, "textures\\icecube"),
    sprite(R::Shard, "textures\\shard"),
    sprite(R::Eyeball, "textures\\eyeball"),
    sprite(R::EyeballPupil, "textures\\eyeballpupil"),
    sprite(R::EyeballHalo, "textures\\eyeballhalo"),
    sprite(R::EyeballPop, "textures\\eyeballpop"),
    sprite(R::HoloCamera, "textures\\holocamera"),
    sprite(R::HoloRay, "textures\\holoray"),
    sprite(R::DeathRayCenter, "textures\\deathraycenter"),
    sprite(R::DeathRayTurret, "textures\\deathrayturret"),
    sprite(R::Barrel, "textures\\barrel"),
    sprite(R::BarrelZub, "textures\\barrelzub"),
    sprite(R::BarrelBacking, "textures\\barrelbacking"),
    sprite(R::WindDot, "textures\\winddot"),
    strip(R::Fan, "textures\\fan", 41),
    strip(R::Phage, "textures\\phage", 2),
    sprite(R::ZubChunk, "textures\\zubchunk"),
    sprite(R::SteamJet, "textures\\steamjet"),
    sprite(R::Crusher, "textures\\crusher"),
    sprite(R::PrincessGanymede, "textures\\princessganymede"),
    sprite(R::PrincessGanymedeHalo, "textures\\princessganymedehalo"),
    sprite(R::PrincessPanic, "textures\\princesspanic"),
    sprite(R::PrincessEnergize, "textures\\princessenergize"),
    sprite(R::Gem, "textures\\gem"),
    sprite(R::Mothership, "textures\\mothership"),
    strip(R::Lightning, "textures\\lightning", 4),
    sprite(R::LightningSpark, "textures\\lightningspark"),
    sprite(R::HomingMissile, "textures\\homingmissile"),
    strip(R::MiniMedals, "textures\\minimedals", 5, kUncounted),
    sprite(R::BonusSurvivalBonus, "textures\\bonus\\survivalbonus"),
    sprite(R::MenuScreen, "textures\\menuscreen", kClosesAtlas),
    sprite(R::Girder, "textures\\girder", kWrappable),
    sprite(R::Ladder, "textures\\ladder"),
    sprite(R::Rope, "textures\\rope", kWrappable),
    sprite(R::Chain, "textures\\chain", kWrappable),
    sprite(R::GirderRed, "textures\\girder-Red", kWrappable),
    sprite(R::LadderRed, "textures\\ladder-Red"),
    sprite(R::RopeRed, "textures\\rope-Red", kWrappable),
    sprite(R::ChainRed, "textures\\chain-Red", kWrappable),
    sprite(R::DisintegratorBeam, "textures\\DisintegratorBeam", kWrappable),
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

// The entries shown before loading finishes. Each adds one step, BigPlayButton's three frames
// included, so Steps() on this table returns 3.
const ResourceEntry kTitleScreen[] = {
    sprite(R::LoadingBarFilled, "textures\\loadingbarfilled"),
    strip(R::BigPlayButton, "textures\\bigplaybutton", 3),
    sprite(R::Title, "textures\\title"),
};

}  // namespace

// True only for the three kinds that name their own file, HeroPicture, Sprite and Strip. Atlases,
// hero and clone frames, sounds and loopers give false.
bool ResourceEntry::IsPicture() const {
  return kind == K::HeroPicture || kind == K::Sprite || kind == K::Strip;
}

// A function-local static, built on the first call; C++ makes that first initialization
// thread-safe, which matters because Load runs on the loader thread. The entry count comes from
// the array's size divided by one entry's size.
const ResourceTable& ResourceTable::Loading() {
  static const ResourceTable table(kLoading, sizeof kLoading / sizeof kLoading[0]);
  return table;
}

// Same once-only construction as Loading(), over the three title-screen entries.
const ResourceTable& ResourceTable::TitleScreen() {
  static const ResourceTable table(kTitleScreen, sizeof kTitleScreen / sizeof kTitleScreen[0]);
  return table;
}

// Searches linearly in table order and returns the first entry with the id, or null when the table
// lacks it. Title, for example, is found in TitleScreen() but gives null from Loading().
const ResourceEntry* ResourceTable::Find(ResourceId id) const {
  for (const ResourceEntry& entry : *this) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

// Sums every entry's steps. For TitleScreen() this gives 1 + 1 + 1 = 3, while hero pictures,
// atlases, kUncounted strips and LoopDissolve add nothing to the Loading() total.
int ResourceTable::Steps() const {
  int steps = 0;
  for (const ResourceEntry& entry : *this) steps += entry.steps;
  return steps;
}

// Turns each backslash into a forward slash and lowercases every other character, then appends the
// extension as given. For example, "Textures\\backgrounds\\gear1" with ".png" becomes
// "textures/backgrounds/gear1.png". The loop reads name up to its terminating zero, so it needs a
// real string; the null names of atlases, hero and clone frames and loopers cannot be passed.
std::string GeneratedFileName(const char* name, const char* extension) {
  std::string file;
  for (const char* c = name; *c; ++c) {
    // The cast to unsigned char comes before std::tolower because passing a negative char value to
    // it is undefined; the result is narrowed back to char before appending.
    file += *c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  return file + extension;
}
