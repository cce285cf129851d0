// Lists in tests: the records a framework call appended as new objects, copied out in order
// and deleted, leaving the List empty; and the objects of one kind in a list it keeps.
#pragma once

#include <vector>

#include "core/List.h"
#include "core/Object.h"

template <class T>
std::vector<T> TakeRecords(List& list)
{
    std::vector<T> records;
    for (int i = 0; i < list.mCount; ++i)
    {
        T* record = static_cast<T*>(list.mData[i]);
        records.push_back(*record);
        delete record;
    }
    list.Clear();
    return records;
}

template <class T>
std::vector<T*> ObjectsOfKind(const List& list)
{
    std::vector<T*> found;
    for (int i = 0; i < list.mCount; ++i)
        if (auto* object = dynamic_cast<T*>(static_cast<Object*>(list.mData[i])))
            found.push_back(object);
    return found;
}
