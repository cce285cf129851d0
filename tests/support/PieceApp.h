// PieceApp: the game's application object made the current one (gApp) with its level-piece
// pictures replaced by plain colour blocks of the sizes the game's own pictures have, so
// that pieces generate, pick and draw in tests without the generated data or a window. The
// normal set is one colour and the red set another.
#pragma once

#include <memory>
#include <string>

#include "Rgba.h"
#include "ZubBrovaneApp.h"
#include "game/OldObjectManager.h"

class GameObject;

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

// The pieces of a level text, deleted with the holder (which must go before the PieceApp).
class LoadedPieces
{
public:
    LoadedPieces() = default;
    ~LoadedPieces() { mPieces.Free(); }
    LoadedPieces(const LoadedPieces&) = delete;
    LoadedPieces& operator=(const LoadedPieces&) = delete;

    // Appends the pieces of a level text and returns what loading wrote to standard error;
    // mGavePieces tells what the loader said of the text as a whole.
    std::string Load(const std::string& text, const char* name = "levels\\test.dat");
    // The piece at a place in the list, cast to its class.
    template <class Piece = GameObject>
    Piece* At(int i) const
    {
        return static_cast<Piece*>(static_cast<GameObject*>(mPieces.mList.mData[i]));
    }
    int Count() const { return mPieces.mList.mCount; }

    OldObjectManager mPieces;
    bool mGavePieces = false;
};
