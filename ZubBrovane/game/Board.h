// Board: the playfield of one board and the base of every board class. It holds the level
// pieces read from its level file, the hero, the actors and the effects in five object
// lists; it lets a hero arrive whenever it has none, tells the pieces under a pixel, tells
// when every bomb is taken, pays the completion bonuses, and closes behind the departing hero.
#pragma once

#include <functional>

#include "core/Color.h"
#include "core/Geometry.h"
#include "game/OldObjectManager.h"
#include "gfx/Sprite.h"
#include "ui/Gadget.h"

class Bomb;
class Chain;
class Game;
class GameObject;
class Girder;
class Ladder;
class Rope;
class Wall;
class ZubBrovane;
class ZubBrovaneApp;

// The kinds of piece found under one pixel.
namespace PieceMask {
enum : int
{
    Girder = 1,
    Ladder = 2,
    Chain = 4,
    Rope = 8,
    Wall = 16
};
} // namespace PieceMask

// What the hero's cannon bolts can hit on a board.
namespace BoltTarget {
enum : int
{
    None,
    Saucers,
    Mothership
};
} // namespace BoltTarget

// What lies under one pixel: the last piece of each kind hit, in list order, and the kinds.
struct PickResult
{
    Ladder* mLadder = nullptr;
    Girder* mGirder = nullptr;
    Chain* mChain = nullptr;
    Rope* mRope = nullptr;
    Wall* mWall = nullptr;
    int mMask = 0;
};

class Board : public Gadget
{
public:
    // Points the application's piece pictures at the normal set; board classes with red
    // pieces switch them before they load their level.
    explicit Board(Game* game);
    ~Board() override;

    // One board update: water, keys, shake, iris, completion, a new hero, then the lists.
    void Update() override;
    // Paused, by its own pause or its game's, the board shows the same page until input
    // changes it.
    bool IsStill() const override;
    // The board ignores mouse movement.
    void MouseMove(int, int) override {}
    // The playfield: background, flash, pieces, effects and actors, shaken while the board
    // shakes (BoardDraw.cpp).
    void Draw() override;
    // Over the playfield and its child gadgets: the water, the overlay effects, the iris.
    void DrawOverlay() override;
    // Decor over the background picture; drawn only when the board has one.
    virtual void DrawBackground() {}
    // The level pieces.
    virtual void DrawGameObjects();

    // Replaces the level pieces by those of a level file ("editor\saved.dat" for null).
    virtual void Load(const char* file);
    // The background picture, when it exists; without one the page is cleared to dark blue.
    void LoadBackground(const char* name);
    // True keeps an arriving ship from leaving through the bottom edge.
    virtual bool NoSideSideShip() { return false; }
    // Asked just before a hero is made; false holds him back.
    virtual bool CanMakeZub() { return true; }
    // Makes the next hero, who arrives by ship.
    virtual void MakeNewZub();
    // A new hero of any kind becomes the board's and arrives by ship at the hero start.
    void SendHero(ZubBrovane* hero);
    // The one way a bomb is taken in play: the board's own rules and points for it
    // (GotBombBase), the pick-up sound, and the bomb marked taken, to shrink away. Nothing
    // happens once the board is exploding.
    void TakeBomb(Bomb* bomb);
    // Every bomb is marked taken at once, without points, sounds or the board's hook: the
    // skip cheat and the tutorial's "play now".
    void TakeEveryBomb();
    // The board's rules for a bomb being taken, run by TakeBomb while the bomb still counts
    // as untaken: the points and the completion test, unless a board class rules otherwise.
    virtual void GotBombBase(Bomb* bomb);
    // The board class's hook for a bomb taken, keyed on its exact position.
    virtual void GotBomb(Bomb*) {}
    // Completion test: the board is complete once at most one bomb is left untaken (the
    // one being taken or exploding still counts).
    virtual void CheckBombs();
    // The board class's hook at the end of a hero's death.
    virtual void FinishDeathCallback() {}
    // Bomb pieces in the piece list, taken ones included until they have shrunk away.
    int GetBombCount() const;
    // Bomb pieces not yet taken.
    int GetLiveBombCount() const;
    // The board's display name for the level banner and the panel.
    virtual const char* Name() { return "ANONYMOUS"; }
    // Ends the board at once: every bomb taken, then the completion test.
    virtual void SkipBoard();
    // Where the villain stands, for the win screen's iris; the showdown board has him, every
    // other board closes onto the page's middle.
    virtual Point VillainPosition() const { return Point(kPageCentreX, kPageCentreY); }

    // The end of time: every bomb is lit with a short fuse; once the last has gone off, blasts
    // come at a rising rate while the page fades to white, then the lose screen. Nothing
    // stops it, and a second call changes nothing (BoardExplode.cpp).
    void Explode();
    // One update of the explosion.
    void UpdateExplode();

    // The hero while he is in play (alive, present, moved since he appeared, neither
    // energizing nor dying), else null: what shoots, hits, chases or pays only a hero in
    // play asks this, at each use.
    ZubBrovane* HeroInPlay() const;
    // The board's hero while he is still the one with this serial number, else null. What
    // catches a hero and ends him later keeps his serial number and asks this before it
    // touches him: by then he may be gone and another may have come.
    ZubBrovane* HeroWithSerial(int uid) const;

    // The level pieces under one pixel.
    PickResult PickGameObject(int x, int y);
    // Cuts the wall and the ladder under a pixel whole; they dissolve and go.
    void Disintegrate(int x, int y);
    // Band cut 1 or 2 of every piece whose bounds meet the rectangle.
    void Disintegrate1(Rect r);
    void Disintegrate2(Rect r);

    Game* mGame;
    ZubBrovaneApp* mApp;
    // The first near-miss bonus of the board is still to be had.
    bool mCloseCallAvailable = true;
    bool mCheatDialogOpen = false;
    OldObjectManager mPieces;
    // Effects under the actors, over them, and over the water.
    OldObjectManager mBackEffects;
    OldObjectManager mFrontEffects;
    OldObjectManager mOverlayEffects;
    // The current hero, or null; the hero's destructor clears it.
    ZubBrovane* mHero = nullptr;
    Point mHeroStart = Point(kHeroStartX, kHeroStartY);
    // No hero made yet: the first one energizes long and silently.
    bool mFirstSpawn = true;
    OldObjectManager mActors;
    // Filled over the playfield while its alpha is above 0; the alpha falls each update.
    Color mFlashColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    // The pieces show as white silhouettes while its alpha is above 0.
    Color mWhiteColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    // The last bomb has been taken.
    bool mComplete = false;
    float mIrisScale = kIrisStart;
    Point mIrisCenter = Point(kPageCentreX, kPageCentreY);
    bool mIrisClosing = false;
    bool mIrisOpening = true;
    // Updates of screen shake left.
    int mShakeTicks = 0;
    // The water line, and the level it rises to; -1 for none.
    float mWaterLevel = kNoWater;
    // The water line with its wave in this update; the hero and actors read it.
    float mWaterSurface = kNoWater;
    float mWaterTarget = kNoWater;
    // No hero of this board has been lost yet.
    bool mFlawless = true;
    bool mExploding = false;
    // The level file gave no piece (it is missing or damaged): nobody could win the board,
    // so the game passes it over.
    bool mLevelUnplayable = false;
    // The picture behind the pieces, loaded by the board class; without one the page is
    // cleared to dark blue.
    Sprite mBackground;
    // What the hero's cannon bolts can hit here; boards with targets set it.
    int mBoltTarget = BoltTarget::None;
    // Updates since the explosion began, between its extra blasts, and to the next one.
    int mExplodeTicks = 0;
    int mExplodeInterval = 0;
    int mExplodeCountdown = 0;
    // The white over the page at the end of the explosion, 0 to 1.
    float mFade = 0.0f;

    static constexpr float kWidth = 800.0f;
    static constexpr float kHeight = 524.0f;
    static constexpr float kNoWater = -1.0f;
    static constexpr float kHeroStartX = 400.0f;
    static constexpr float kHeroStartY = 300.0f;
    static constexpr float kPageCentreX = 400.0f;
    static constexpr float kPageCentreY = 300.0f;
    static constexpr float kIrisStart = 0.1f;
    static constexpr const char* kEditorLevel = "editor\\saved.dat";

protected:
    // The water wave: 3 px up and down over 360 updates.
    void UpdateWater();
    bool PauseKeyPressed() const;
    bool CheatChordPressed() const;
    void OpenCheatDialog();
    void UpdateIris();
    // True when the closing iris has ended the board.
    bool IrisClosed();
    void Complete();
    void FadeColors();
    void UpdateLists();

    // BoardDraw.cpp: the parts of a frame that boards drawing their own frames share. The
    // shake's offset for this frame (none while the board is still); the background with its
    // decor, or the dark page without one; the flash over the playfield; the pieces, white
    // while the white colour shows.
    Point ShakeOffset() const;
    void DrawBackdrop();
    void DrawFlash();
    void DrawPieces();

private:
    void DrawWater();
    // The glints of light on the waves.
    void DrawGlints(float time);
    void DrawIris();
    // A band cut of every piece whose bounds meet the rectangle.
    void CutBands(Rect r, void (GameObject::*cut)(Rect));
    int CountBombs(const std::function<bool(const Bomb&)>& counts) const;
};
