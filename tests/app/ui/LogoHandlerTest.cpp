// The logo list: the maker's logo placed 10 pixels in from the page's bottom-right corner,
// once, from a picture in a temporary resource folder; a missing logo still makes its record.
#include "ui/LogoHandler.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "gfx/Image.h"

TEST(LogoHandlerTest, MakersLogoSitsInTheBottomRightCornerOnce)
{
    TempFolder folder;
    folder.MakeFolder("textures");
    Image logo;
    logo.MakeBlank(64, 32, true);
    ASSERT_TRUE(logo.SavePNG((folder / "textures/moltarkenlogo.png").c_str()));
    WorkingDirectory here(folder.Path());

    LogoHandler logos;
    logos.Setup();
    ASSERT_EQ(logos.mLogos.size(), 1u);
    EXPECT_EQ(logos.mLogos[0]->mPos, Point(800 - 64 - 10, 600 - 32 - 10));
    EXPECT_EQ(logos.mLogos[0]->mSprite.mWidth, 64);
    logos.Setup();
    EXPECT_EQ(logos.mLogos.size(), 1u) << "a second set-up adds nothing";
}

TEST(LogoHandlerTest, MissingLogoStillMakesItsRecord)
{
    TempFolder folder;
    WorkingDirectory here(folder.Path());
    LogoHandler logos;
    logos.Setup();
    EXPECT_EQ(logos.mLogos.size(), 1u);
    EXPECT_FALSE(logos.mLogos[0]->mSprite.mWidth > 0);
}
