// OldObjectManager: the game's own ordered list of objects, one per layer of a board (pieces,
// effects, actors) and a few more that actors keep. Unlike the framework's ObjectManager it
// deletes a killed object in the very pass that finds it, and it carries out the slow-motion
// cheat: while the game in play has it on, everything but the board's hero runs only on odd
// update counts.
#pragma once

#include <vector>

#include "core/List.h"

class Object;

class OldObjectManager
{
public:
    OldObjectManager() = default;
    OldObjectManager(const OldObjectManager&) = delete;
    OldObjectManager& operator=(const OldObjectManager&) = delete;
    // Deletes no object: the owner calls Free first.
    virtual ~OldObjectManager() = default;

    // Deletes every object in list order, then empties the list.
    virtual void Free();
    // Updates every object that runs this update, in list order, and deletes each object
    // found killed (before or during its own update) at once.
    virtual void Update();
    // Draws every object that is not killed, paused ones too, in list order.
    virtual void Draw();
    // Appends unless already held.
    virtual void operator+=(Object* o);
    // Takes the first occurrence out without deleting or killing it; boards hand actors
    // between lists with it.
    virtual void operator-=(Object* o);

    // Moves an object to the end of the list, to be drawn over the others. Asked for during
    // this list's own update pass, the move waits until the pass has ended: moved at once,
    // an object the pass had already updated would be reached and updated again.
    void MoveToEnd(Object* o);

    // Killed objects still in the list count and are found.
    int CountID(int id) const;
    Object* FindID(int id) const;

    // Object pointers in update and draw order.
    List mList;

private:
    // Whether an object takes its update in this pass.
    static bool Runs(const Object* o);
    void MoveNowToEnd(Object* o);

    bool mUpdating = false;
    // Moves asked for during the update pass, in order.
    std::vector<Object*> mMovesAfterPass;
};
