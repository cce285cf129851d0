// Records that a framework call appended to a List as new objects: copied out in list
// order and deleted, leaving the List empty.
#pragma once

#include <vector>

#include "core/List.h"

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
