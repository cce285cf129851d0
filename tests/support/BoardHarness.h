// BoardHarness: one board played headless, for tests of the board and the hero. The board is
// built from a level text written in the test, the random generator is seeded, and each
// update gets the held controls that a script gives it. On its own there is no window and no
// sound device, and the pieces wear plain blocks of the game's picture sizes; given a loaded
// application in a window (LoadedApp) it plays with the game's own pictures and can be drawn. Updates run in the
// application's order: the game's gadgets (board first), then the application's free objects.
// The two rope hisses, the siren and the throb count their users as with a sound device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PieceApp.h"
#include "TempFolder.h"
#include "ZubBrovaneApp.h"
#include "core/Geometry.h"

class Board;
class Game;
class ZubBrovane;

// One update of the hero and the board, as a test compares them.
struct BoardSnapshot
{
    bool mHasHero = false;
    Point mPos;
    float mVelocityY = 0.0f;
    int mMode = 0;
    int mFacing = 0;
    int mLiveBombs = 0;
    int mBombs = 0;
    int mScore = 0;
    bool mComplete = false;
    float mIrisScale = 0.0f;

    bool operator==(const BoardSnapshot& o) const;
};

class BoardHarness
{
public:
    // Makes the board under test; the plain board by default.
    using BoardMaker = std::function<Board*(Game*)>;

    // A level of key-value lines (records "Object[N].id", ".points" and so on). The same seed
    // and the same script give the same play. Without an application the board gets one of
    // its own with plain piece pictures; a given one is used as it is, with its own pictures
    // and sounds.
    explicit BoardHarness(const std::string& level, int seed = 1, BoardMaker make = nullptr,
                          ZubBrovaneApp* app = nullptr);
    // The board of an id as the game makes it, on its own level, at its place in a normal
    // game's order.
    BoardHarness(int boardId, int seed, ZubBrovaneApp* app = nullptr);
    ~BoardHarness();
    BoardHarness(const BoardHarness&) = delete;
    BoardHarness& operator=(const BoardHarness&) = delete;

    // One update with these controls held, as letters: U, D, L, R and J. A control held now
    // and not in the previous update is pressed in this one.
    void Step(const std::string& held = "");
    void Run(int updates, const std::string& held = "");
    // Steps with nothing held until the board's hero has landed and can be steered; false
    // when that takes more than `limit` updates.
    bool ArriveHero(int limit = 1000);
    // Replaces the board's pieces by those of one of the game's level files, named as the game
    // names it.
    void LoadLevel(const std::string& name);
    // Puts the current hero at a spot, steerable, as if he had landed there.
    void PlaceHero(Point at);

    ZubBrovane* Hero() const;
    BoardSnapshot Snapshot() const;

    // The plain application, when none was given.
    std::unique_ptr<PieceApp> mPieceApp;
    ZubBrovaneApp& mApp;
    // The resource folder, where bonus pop-ups find their pictures.
    WorkingDirectory mResources;
    // Owned by the application's gadget list; the board is the game's child.
    Game* mGame;
    Board* mBoard;

private:
    std::string mHeld;
};

// A level text from records, each a piece type and its points text.
struct LevelRecord
{
    int mType;
    std::string mPoints;
};
std::string LevelText(const std::vector<LevelRecord>& records);
