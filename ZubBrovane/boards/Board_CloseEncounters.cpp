// Board_CloseEncounters: the saucers' posts and first flights, their drawing order, and the
// hero's cannon.
#include "boards/Board_CloseEncounters.h"

#include <algorithm>
#include <vector>

#include "actors/Saucer.h"
#include "boards/BoardTable.h"
#include "game/ZubBrovane.h"

namespace {

// Each saucer's post, colour and first wait; the first three then fly the board's own
// waypoints before they wander.
struct SaucerPost
{
    Point mPos;
    Color mColor;
    int mFirstWait;
    // The points the saucer flies in order after its first wait; the first point of each list is
    // the post itself, and an empty list queues no travel.
    std::vector<Point> mWaypoints;
};

const std::vector<SaucerPost>& Posts()
{
    // Built once, on the first call, and kept for the rest of the program, so every board made
    // shares the same five posts and so makes five saucers.
    static const std::vector<SaucerPost> posts = {
        {Point(500.0f, 260.0f),
         Color(1.0f, 0.1f, 0.1f, 1.0f),
         300,
         {Point(500.0f, 260.0f), Point(400.0f, 300.0f), Point(200.0f, 300.0f),
          Point(300.0f, 100.0f)}},
        {Point(400.0f, 240.0f),
         Color(0.1f, 1.0f, 0.1f, 1.0f),
         250,
         {Point(400.0f, 240.0f), Point(350.0f, 160.0f), Point(450.0f, 60.0f)}},
        {Point(450.0f, 340.0f),
         Color(1.0f, 1.0f, 0.1f, 1.0f),
         250,
         {Point(450.0f, 340.0f), Point(350.0f, 440.0f), Point(330.0f, 490.0f)}},
        {Point(520.0f, 400.0f), Color(1.0f, 0.1f, 1.0f, 1.0f), 400, {}},
        {Point(550.0f, 300.0f), Color(0.1f, 1.0f, 1.0f, 1.0f), 200, {}},
    };
    return posts;
}

} // namespace

Board_CloseEncounters::Board_CloseEncounters(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::CloseEncounters);
    mBoltTarget = BoltTarget::Saucers;
    PostSaucers();
}

Board_CloseEncounters::~Board_CloseEncounters()
{
    for (Saucer* saucer : mSaucers)
    {
        // Each live saucer leaves the actor list before it is deleted, so the list holds no
        // pointer to freed memory; saucers already forgotten are not touched here.
        mActors -= saucer;
        delete saucer;
    }
    mSaucers.clear();
}

void Board_CloseEncounters::PostSaucers()
{
    for (const SaucerPost& post : Posts())
    {
        auto* saucer = new Saucer(this);
        saucer->mPos = post.mPos;
        saucer->mFacing = 0;
        saucer->mBeamColor = post.mColor;
        saucer->Wait(post.mFirstWait);
        // Travel is queued only for posts that list waypoints, and it is queued after the wait has
        // been set.
        if (!post.mWaypoints.empty())
        {
            saucer->AddModeQueue(SaucerMode::Travel);
            for (Point p : post.mWaypoints)
                saucer->AddTravelPos(p);
        }
        mActors += saucer;
        // The saucers are kept in the order they were made, which KeepSaucersOnTop then keeps from
        // update to update.
        mSaucers.push_back(saucer);
    }
}

void Board_CloseEncounters::Update()
{
    Board::Update();
    // This runs after Board::Update, so the saucers end the actor list again even if that update
    // added actors after them.
    KeepSaucersOnTop();
    // The cannon is given every update while the hero lives, so a new hero has it as soon as he is
    // alive.
    if (mHero && mHero->mAlive)
        mHero->mHasCannon = true;
}

// The live saucers pass over the hero: they go to the end of the actor list, after him.
void Board_CloseEncounters::KeepSaucersOnTop()
{
    if (!mHero || mActors.mList.mCount == 0 || mActors.mList.mData[0] == mHero)
        return;
    for (Saucer* saucer : mSaucers)
    {
        // Removing a saucer and adding it again moves it to the end of the list; doing this in
        // mSaucers order keeps the saucers' order among themselves.
        mActors -= saucer;
        mActors += saucer;
    }
}

void Board_CloseEncounters::Forget(Saucer* saucer)
{
    // Erase-remove drops every entry equal to the pointer, and a pointer not in the list changes
    // nothing; the saucer is neither deleted nor taken out of the actor list.
    mSaucers.erase(std::remove(mSaucers.begin(), mSaucers.end(), saucer), mSaucers.end());
}

const char* Board_CloseEncounters::Name()
{
    return BoardEntryOf(BoardId::CloseEncounters).mName;
}
