// The maker's logo in the corner of the page.
#include "ui/LogoHandler.h"

#include "gfx/Graphics.h"

namespace {

constexpr const char* kMakerLogo = "TEXTURES\\MOLTARKENLOGO";

} // namespace

void LogoHandler::Setup()
{
    // Calling Setup more than once still adds the logo only once.
    if (!mLogos.empty())
        return;
    auto logo = std::make_unique<Logo>();
    logo->mSprite.Load(kMakerLogo);
    // For example, a page of 800x600 and a sprite of 100x50 place the logo at (690, 540).
    logo->mPos = Point(float(gG.mPageWidth - logo->mSprite.mWidth) - kMargin,
                       float(gG.mPageHeight - logo->mSprite.mHeight) - kMargin);
    mLogos.push_back(std::move(logo));
}

void LogoHandler::Draw()
{
    // Logos draw in vector order, so later ones draw over earlier ones.
    for (const auto& logo : mLogos)
        logo->mSprite.Draw(logo->mPos.mX, logo->mPos.mY);
}
