// OldObjectManager: the update pass with its immediate deletes and the slow-motion rule.
#include "game/OldObjectManager.h"

#include <algorithm>
#include <vector>

#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/ZubBrovane.h"

bool OldObjectManager::Runs(const Object* o)
{
    // A paused or killed object skips its update; a killed one is then deleted by Update in the
    // same pass, so Runs never sees it twice.
    if (o->mPauseCount != 0 || o->mKilled)
        return false;
    Game* game = gApp ? gApp->mGame : nullptr;
    if (!game || !game->mSlowMotion)
        return true;
    // Under the slow-motion cheat the world moves at half rate while the hero keeps his.
    if (game->mBoard && o == game->mBoard->mHero)
        return true;
    // Under slow motion everything but the hero runs on update counts 1, 3, 5 and so on and sits
    // out 2, 4 and 6, so it gets half its usual updates.
    return gApp->mUpdateCount % 2 != 0;
}

void OldObjectManager::Free()
{
    // Emptied first: a destructor may reach back into the list.
    std::vector<Object*> doomed;
    // Pointers are copied out before Clear so that a destructor reaching back into mList finds it
    // already empty and never sees an object being deleted.
    for (int i = 0; i < mList.mCount; ++i)
        doomed.push_back(static_cast<Object*>(mList.mData[i]));
    mList.Clear();
    mMovesAfterPass.clear();
    for (Object* o : doomed)
        delete o;
}

void OldObjectManager::Update()
{
    mUpdating = true;
    for (Object* o : ListWalk<Object>(mList, LIST_SITE))
    {
        if (Runs(o))
            o->Update();
        if (!o->mKilled)
            continue;
        // Removes every occurrence, not only the first, so no pointer to the deleted object stays
        // in the list.
        while (mList.Find(o) >= 0)
            mList.Remove(o);
        // A move still pending for this object is dropped, so the moves after the pass never touch
        // a deleted pointer.
        mMovesAfterPass.erase(std::remove(mMovesAfterPass.begin(), mMovesAfterPass.end(), o),
                              mMovesAfterPass.end());
        delete o;
    }
    mUpdating = false;
    std::vector<Object*> moves;
    // Swapping leaves mMovesAfterPass empty before the moves run, so each pending move is done
    // once and the next pass starts with no leftovers.
    moves.swap(mMovesAfterPass);
    for (Object* o : moves)
        MoveNowToEnd(o);
}

void OldObjectManager::MoveToEnd(Object* o)
{
    if (mUpdating)
        mMovesAfterPass.push_back(o);
    else
        MoveNowToEnd(o);
}

void OldObjectManager::MoveNowToEnd(Object* o)
{
    // An object taken out with operator-= since the move was asked for is left out instead of
    // being appended again.
    if (mList.Find(o) < 0)
        return;
    mList.Remove(o);
    mList.Append(o);
}

void OldObjectManager::Draw()
{
    for (Object* o : ListWalk<Object>(mList, LIST_SITE))
        if (!o->mKilled)
            o->Draw();
}

void OldObjectManager::operator+=(Object* o)
{
    if (mList.Find(o) < 0)
        mList.Append(o);
}

void OldObjectManager::operator-=(Object* o)
{
    mList.Remove(o);
    // Taken out, it is no longer this list's to move.
    mMovesAfterPass.erase(std::remove(mMovesAfterPass.begin(), mMovesAfterPass.end(), o),
                          mMovesAfterPass.end());
}

int OldObjectManager::CountID(int id) const
{
    int count = 0;
    for (int i = 0; i < mList.mCount; ++i)
        count += static_cast<const Object*>(mList.mData[i])->mID == id;
    return count;
}

Object* OldObjectManager::FindID(int id) const
{
    for (int i = 0; i < mList.mCount; ++i)
        if (static_cast<Object*>(mList.mData[i])->mID == id)
            return static_cast<Object*>(mList.mData[i]);
    return nullptr;
}
