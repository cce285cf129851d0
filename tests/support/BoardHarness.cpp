// BoardHarness: a game with one board in the application's gadget list, stepped by hand.
#include "BoardHarness.h"

#include "boards/BoardMaker.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/LevelFile.h"
#include "game/ZubBrovane.h"
#include "platform/Keyboard.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kLevelName = "test level";
// A sound without a file still has its channel, so a looper over it counts its users.
constexpr const char* kSilentSound = "no such sound";
// An ordinary board of the real game: neither the tutorial nor among the first two boards.
constexpr int kLevelIndex = 3;
constexpr int kBoardId = 2;

constexpr char kControlLetters[ControlState::kCount] = {'U', 'D', 'L', 'R', 'J'};

} // namespace

bool BoardSnapshot::operator==(const BoardSnapshot& o) const
{
    return mHasHero == o.mHasHero && mPos == o.mPos && mVelocityY == o.mVelocityY &&
        mMode == o.mMode && mFacing == o.mFacing && mLiveBombs == o.mLiveBombs &&
        mBombs == o.mBombs && mScore == o.mScore && mComplete == o.mComplete &&
        mIrisScale == o.mIrisScale;
}

namespace {

// The plain application when none is given; it must exist before the harness's reference.
std::unique_ptr<PieceApp> PlainApp(ZubBrovaneApp* given)
{
    return given ? nullptr : std::make_unique<PieceApp>();
}

} // namespace

BoardHarness::BoardHarness(const std::string& level, int seed, BoardMaker make, ZubBrovaneApp* app)
    : mPieceApp(PlainApp(app)),
      mApp(app ? *app : **mPieceApp),
      mResources(static_cast<const char*>(ResourceFolder()))
{
    gKeyboard.Reset();
    if (mPieceApp)
    {
        mApp.mSoundRopeHiss.Load(kSilentSound, 1);
        mApp.mLoopRopeHiss.Setup(&mApp.mSoundRopeHiss);
        mApp.mLoopRopeHissLow.Setup(&mApp.mSoundRopeHiss);
        mApp.mSoundSiren.Load(kSilentSound, 0);
        mApp.mLoopSiren.Setup(&mApp.mSoundSiren);
        mApp.mSoundThrob.Load(kSilentSound, 0);
        mApp.mLoopThrob.Setup(&mApp.mSoundThrob);
    }
    mGame = new Game(&mApp);
    // The game has started the first board of its order; the board under test replaces it at
    // once, so that the first board's end cannot touch the loops the test's board uses, and
    // play is seeded from here on.
    mGame->mBoard->Kill();
    mGame->mChildren->Cleanup();
    gRand.Seed(seed);
    mGame->mLevelIndex = kLevelIndex;
    mGame->mBoardId = kBoardId;
    // So far into a game the how-to-play picture has zoomed away and the panel shows.
    mGame->mIntroZoom = Game::kIntroZoomEnd;
    mApp.mGame = mGame;
    mApp.mGadgets += mGame;
    mBoard = make ? make(mGame) : new Board(mGame);
    mGame->mBoard = mBoard;
    mGame->AddChildGadget(mBoard);
    LevelFile::LoadText(kLevelName, level.c_str(), int(level.size()), mBoard->mPieces);
}

BoardHarness::BoardHarness(int boardId, int seed, ZubBrovaneApp* app)
    : BoardHarness(
          "", seed, [boardId](Game* game) { return MakeBoard(game, boardId); }, app)
{
    // A normal game plays the boards in id order, the tutorial first.
    mGame->mBoardId = boardId;
    mGame->mLevelIndex = boardId + 1;
}

// The game may already have handed over to the lose screen; the application's switching
// knows what is still there.
BoardHarness::~BoardHarness()
{
    mApp.Cleanup();
    mApp.mGadgets.Cleanup();
}

void BoardHarness::Step(const std::string& held)
{
    for (int c = 0; c < ControlState::kCount; ++c)
    {
        bool now = held.find(kControlLetters[c]) != std::string::npos;
        bool before = mHeld.find(kControlLetters[c]) != std::string::npos;
        mApp.mControlPressed[c] = now;
        mApp.mControlChanged[c] = now != before;
    }
    mHeld = held;
    ++mApp.mUpdateCount;
    mApp.mGadgets.Update();
    mApp.mObjects.Update();
}

void BoardHarness::Run(int updates, const std::string& held)
{
    for (int i = 0; i < updates; ++i)
        Step(held);
}

bool BoardHarness::ArriveHero(int limit)
{
    for (int i = 0; i < limit; ++i)
    {
        ZubBrovane* hero = Hero();
        if (hero && hero->mPresent && hero->mMode == HeroMode::Walk)
            return true;
        Step();
    }
    return false;
}

void BoardHarness::LoadLevel(const std::string& name)
{
    mBoard->Load(name.c_str());
}

void BoardHarness::PlaceHero(Point at)
{
    ZubBrovane* hero = Hero();
    hero->mInShip = false;
    hero->mPresent = true;
    hero->mPos = at;
    hero->mVelocityY = 0.0f;
    hero->mMode = HeroMode::Jump;
}

ZubBrovane* BoardHarness::Hero() const
{
    return mGame->mBoard ? mGame->mBoard->mHero : nullptr;
}

BoardSnapshot BoardHarness::Snapshot() const
{
    BoardSnapshot s;
    s.mScore = mGame->mScore;
    Board* board = mGame->mBoard;
    if (!board)
        return s;
    s.mLiveBombs = board->GetLiveBombCount();
    s.mBombs = board->GetBombCount();
    s.mComplete = board->mComplete;
    s.mIrisScale = board->mIrisScale;
    ZubBrovane* hero = board->mHero;
    if (!hero)
        return s;
    s.mHasHero = true;
    s.mPos = hero->mPos;
    s.mVelocityY = hero->mVelocityY;
    s.mMode = hero->mMode;
    s.mFacing = hero->mFacing;
    return s;
}

std::string LevelText(const std::vector<LevelRecord>& records)
{
    std::string text = "GameObjectCount=" + std::to_string(records.size()) + "\r\n";
    for (size_t i = 0; i < records.size(); ++i)
    {
        std::string prefix = "Object[" + std::to_string(i + 1) + "]";
        text += prefix + ".id=" + std::to_string(records[i].mType) + "\r\n";
        text += prefix + ".points=" + records[i].mPoints + "\r\n";
    }
    return text;
}
