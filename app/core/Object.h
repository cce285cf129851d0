// Object: the base of everything that lives from update to update; ObjectManager: the
// ordered list that updates, draws and finally deletes objects. A killed object leaves
// the passes at once but is deleted only two updates later, so others that still hold
// a pointer to it during this update and the next never touch freed memory. A list may
// instead borrow its objects (members of other objects): then it never deletes one.
#pragma once

#include "core/List.h"

class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual void Update() {}
    virtual void UpdateSlice(float) {}
    virtual void Draw() {}
    virtual void AppActivate() {}
    virtual void AppDeactivate() {}
    virtual void Notify(void*) {}
    // Marks the object killed; the manager that holds it deletes it later.
    virtual void Kill();
    // Pauses nest; a paused object is still drawn but not updated.
    virtual void Pause();
    virtual void Unpause();

    bool mKilled = false;
    int mPauseCount = 0;
    // Serial number from the application's counter; 0 without an application.
    int mUID = 0;
    // Kind number chosen by the subclass; managers find and count by it.
    int mID = 0;
    const char* mName = "null object";
    float mSortKey = 0.0f;
};

class ObjectManager
{
public:
    // Whether the list deletes its objects (killed ones later, the rest in Free) or only
    // borrows them from owners that delete them.
    enum class Ownership
    {
        Owns,
        Borrows
    };

    explicit ObjectManager(Ownership ownership = Ownership::Owns) : mOwnership(ownership) {}
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;
    // Deletes no object: owners call Free first.
    virtual ~ObjectManager() = default;

    // Deletes every waiting, then every listed object; a borrowing list only empties.
    virtual void Free();
    virtual void Update();
    virtual void UpdateSlice(float t);
    virtual void Draw();
    // 1 ascending, -1 descending by sort key (both stable), anything else keeps order;
    // killed objects leave the list (for deletion, when the list owns them).
    virtual void Sort(int direction);
    virtual void DrawSorted();
    virtual void Notify(void* message);
    // Appends unless already held.
    virtual void operator+=(Object* o);
    // Takes the object out without deleting it; the caller owns it again.
    virtual void operator-=(Object* o);
    // Kills every object with this serial number.
    virtual void operator-=(int uid);

    Object* FindID(int id);
    Object* FindUID(int uid);
    int CountID(int id);
    int CountUID(int uid);

    List mList;
    // Killed objects wait here by the parity of the update that found them.
    static constexpr int kDeleteDelay = 2;
    List mDeleteList[kDeleteDelay];

private:
    // The update pass, with the per-object step it makes.
    template <class Step>
    void Pass(Step step);
    // A killed object leaves the list; an owned one waits in the delete list of `parity`.
    void Retire(Object* o, int parity);

    Ownership mOwnership;
};
