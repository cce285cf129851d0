// OwnLevel: a board of the game built on a level text of the test's own, written as that
// board's level file in a scratch resource folder, so that a test can give a board a damaged
// or incomplete level and read what its construction wrote to standard error.
#pragma once

#include <string>

#include "BoardHarness.h"
#include "TempFolder.h"

class OwnLevel
{
public:
    OwnLevel(int boardId, const std::string& levelText);

    // Makes the board as the game does, with the level text in place of its own level.
    BoardHarness::BoardMaker Maker();

    // What the last construction wrote to standard error.
    std::string mErrors;

private:
    TempFolder mResources;
    int mBoardId;
};
