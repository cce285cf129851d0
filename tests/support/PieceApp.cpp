// PieceApp: the colour-block piece pictures.
#include "PieceApp.h"

#include <gtest/gtest.h>

#include "game/GameObject.h"
#include "game/LevelFile.h"

namespace {

void LoadSolid(Sprite& sprite, int w, int h, Rgba color)
{
    Image picture = Solid<Image>(w, h, color);
    // Girder, ladder, rope and chain sprites are marked wrappable; the wall and bomb sprites below
    // are not.
    sprite.mWrappable = true;
    sprite.Load(&picture);
}

void LoadSet(PieceSet& set, Rgba c)
{
    using P = PieceApp;
    LoadSolid(set.mGirder, P::kGirderWidth, P::kGirderHeight, c);
    LoadSolid(set.mLadder, P::kLadderWidth, P::kLadderHeight, c);
    LoadSolid(set.mRope, P::kRopeWidth, P::kRopeHeight, c);
    LoadSolid(set.mRopeTop, 16, 16, c);
    LoadSolid(set.mChain, P::kChainWidth, P::kChainHeight, c);
    LoadSolid(set.mChainTop, 20, 16, c);
    LoadSolid(set.mChainTip, 14, 18, c);
    Image wall = Solid<Image>(P::kWallImageSide, P::kWallImageSide, c);
    set.mWall.Load(&wall);
    // A strip of 12 square frames side by side, 432 by 36, loaded as 12 frames.
    Image bombs = Solid<Image>(P::kBombSide * P::kBombFrames, P::kBombSide, c);
    set.mBomb.Load(&bombs, P::kBombFrames);
}

} // namespace

void PieceApp::LoadPieces(ZubBrovaneApp& app)
{
    LoadSet(app.mNormalPieces, kNormalColor);
    LoadSet(app.mRedPieces, kRedColor);
    // The normal set stays current until a test switches mCurPieces.
    app.mCurPieces = &app.mNormalPieces;
}

PieceApp::PieceApp() : mApp(std::make_unique<ZubBrovaneApp>())
{
    gApp = mApp.get();
    LoadPieces(*mApp);
}

PieceApp::~PieceApp()
{
    // Cleared here, before mApp is destroyed after this body, so gApp never points at a freed
    // application.
    gApp = nullptr;
}

std::string LoadedPieces::Load(const std::string& text, const char* name)
{
    // Standard error is captured around the loader alone, so only its messages come back.
    testing::internal::CaptureStderr();
    mGavePieces = LevelFile::LoadText(name, text.data(), int(text.size()), mPieces);
    return testing::internal::GetCapturedStderr();
}
