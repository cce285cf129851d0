// OwnLevel: the level text written where the board looks for its level.
#include "OwnLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "boards/BoardMaker.h"
#include "boards/BoardTable.h"

namespace {

// The name the resource loader finds a level by: forward slashes, lower case.
std::string FileName(const char* level)
{
    std::string name = level;
    std::replace(name.begin(), name.end(), '\\', '/');
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

} // namespace

OwnLevel::OwnLevel(int boardId, const std::string& levelText) : mBoardId(boardId)
{
    mResources.WriteFile(FileName(BoardEntryOf(boardId).mLevel), levelText);
}

BoardHarness::BoardMaker OwnLevel::Maker()
{
    return [this](Game* game) {
        WorkingDirectory here(mResources.Path());
        testing::internal::CaptureStderr();
        Board* board = MakeBoard(game, mBoardId);
        mErrors = testing::internal::GetCapturedStderr();
        return board;
    };
}
