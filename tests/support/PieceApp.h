// PieceApp: the game's application object made the current one (gApp) with its level-piece
// pictures replaced by plain colour blocks of the sizes the game's own pictures have, so
// that pieces generate, pick and draw in tests without the generated data or a window. The
// normal set is one colour and the red set another.
#pragma once

#include <memory>

#include "Rgba.h"
#include "ZubBrovaneApp.h"

class PieceApp
{
public:
    PieceApp();
    ~PieceApp();
    PieceApp(const PieceApp&) = delete;
    PieceApp& operator=(const PieceApp&) = delete;

    ZubBrovaneApp* operator->() { return mApp.get(); }
    ZubBrovaneApp& operator*() { return *mApp; }

    // Gives an application the colour-block pictures, normal set current.
    static void LoadPieces(ZubBrovaneApp& app);

    static constexpr Rgba kNormalColor{40, 200, 60, 255};
    static constexpr Rgba kRedColor{220, 30, 30, 255};
    // Picture sizes as the game has them; the wall tile loses a pixel on every side.
    static constexpr int kGirderWidth = 16, kGirderHeight = 64;
    static constexpr int kLadderWidth = 32, kLadderHeight = 32;
    static constexpr int kRopeWidth = 8, kRopeHeight = 32;
    static constexpr int kChainWidth = 12, kChainHeight = 32;
    static constexpr int kWallImageSide = 18;
    static constexpr int kBombSide = 36, kBombFrames = 12;

private:
    std::unique_ptr<ZubBrovaneApp> mApp;
};
