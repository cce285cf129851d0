// HighScoreList: a fixed number of (name, score) rows in descending order of score, kept
// in a key-value file as NAME0, SCORE0, NAME1, SCORE1, ...
#pragma once

#include "core/String.h"

#include <vector>

class HighScoreSlot
{
public:
    String mName; // empty in a fresh slot
    int mScore = 0;
};

class HighScoreList
{
public:
    HighScoreList();
    virtual ~HighScoreList();

    // n fresh slots (empty names, scores 0); earlier rows are discarded.
    void SetScoreCount(int n);
    // Puts the row after every score at least as high and drops the last row; a score no
    // higher than the lowest does not enter.
    void AddScore(String name, int score);
    // True exactly when AddScore with this score would change the table.
    bool IsHighScore(int score) const;
    // The row's name or score; empty or 0 outside the table.
    String GetName(int index) const;
    int GetScore(int index) const;
    // Renames a row in place (the high-score screen's name entry); nothing outside the table.
    void SetName(int index, String name);
    // Remembers the file and reads the rows it holds over the current ones; then, since the
    // file may be damaged or edited by hand, control bytes leave the names, a negative
    // score becomes 0 and the rows are sorted, best first, keeping the order of equals.
    void Load(String file);
    // Writes every row to the remembered file, keeping its other entries.
    void Save();

private:
    std::vector<HighScoreSlot> mSlots;
    String mFileName;
};
