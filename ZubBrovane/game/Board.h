// Board: the playfield of one board and the base of every board class. It holds the level
// pieces read from its level file, the hero, the actors and the effects in five object
// lists, and tells when every bomb is taken. So far it has what the pieces, the bombs and
// the effects need of it.
#pragma once

#include <functional>

#include "game/OldObjectManager.h"
#include "ui/Gadget.h"

class Bomb;
class Game;
class Player;
class ZubBrovaneApp;

class Board : public Gadget
{
public:
    // Points the application's piece pictures at the normal set; board classes with red
    // pieces switch them before they load their level.
    explicit Board(Game* game);
    ~Board() override;

    // Replaces the level pieces by those of a level file ("editor\saved.dat" for null).
    virtual void Load(const char* file);
    // Completion test: the board is complete once at most one bomb is left untaken (the
    // one being taken or exploding still counts).
    virtual void CheckBombs();
    // Bomb pieces in the piece list, taken ones included until they have shrunk away.
    int GetBombCount() const;
    // Bomb pieces not yet taken.
    int GetLiveBombCount() const;

    Game* mGame;
    ZubBrovaneApp* mApp;
    OldObjectManager mPieces;
    // Effects under the actors, over them, and over the water.
    OldObjectManager mBackEffects;
    OldObjectManager mFrontEffects;
    OldObjectManager mOverlayEffects;
    // The current hero, or null.
    Player* mHero = nullptr;
    OldObjectManager mActors;
    // The last bomb has been taken.
    bool mComplete = false;
    // Updates of screen shake left.
    int mShakeTicks = 0;
    // The water surface as last drawn, with its wave; -1 without water.
    float mWaterSurface = -1.0f;
    bool mExploding = false;

    static constexpr float kWidth = 800.0f;
    static constexpr float kHeight = 524.0f;
    static constexpr const char* kEditorLevel = "editor\\saved.dat";

private:
    int CountBombs(const std::function<bool(const Bomb&)>& counts) const;
};
