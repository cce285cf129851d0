// Loading the game's shared pictures and sounds: a complete load from the generated data
// fills every member and ends the loading bar exactly full without an error message; a
// quit request stops it after a step; safe mode makes the menu screen static; the clone
// copies are the hero's frames with his red turned grey.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "ScopedVariable.h"
#include "TempHome.h"
#include "WindowSystem.h"
#include "ZubBrovaneApp.h"
#include "gfx/FXImage.h"
#include "gfx/Graphics.h"
#include "gfx/Texture.h"
#include "resources/ResourceTable.h"

namespace {

constexpr const char* kDataFolder = "data/Moltarken/Zub Brovane/";
// A window, so that nothing depends on the test screen offering a full-screen mode.
constexpr const char* kWindowed = "DX::Fullscreen=false\r\n";
constexpr const char* kWindowedSafeMode = "DX::Fullscreen=false\r\nDX::SafeMode=true\r\n";
// How often a test looks whether a loader it could not wait for has finished.
constexpr std::chrono::milliseconds kLoaderPoll{10};

// The pixels a sprite's texture keeps for uploading.
FXImage Pixels(Sprite& sprite)
{
    FXImage pixels;
    if (sprite.GetTexture())
        pixels.Copy(sprite.GetTexture());
    return pixels;
}

// The game's application object started in a private per-user folder from the generated
// resources, with the given settings file.
class LoadedGame
{
public:
    explicit LoadedGame(const char* settings, const std::string& resources = ZUB_RESOURCE_DIR)
        : mResources("ZUB_RESOURCES", resources.c_str())
    {
        mRoot.WriteFile(std::string(kDataFolder) + "config.cfg", settings);
        mApp = std::make_unique<ZubBrovaneApp>();
        mApp->Initialize();
    }
    ~LoadedGame()
    {
        mApp.reset();
        SDL_Quit();
    }

    // Runs the loading hook on this thread and returns what it wrote to standard error.
    std::string Load()
    {
        testing::internal::CaptureStderr();
        mApp->Load();
        return testing::internal::GetCapturedStderr();
    }

    TempHome mRoot;
    ScopedVariable mResources;
    std::unique_ptr<ZubBrovaneApp> mApp;
};

// One complete load, shared by the checks on what it loaded.
class CompleteLoad : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!WindowSystemAvailable())
            return;
        sGame = new LoadedGame(kWindowed);
        sErrors = new std::string(sGame->Load());
    }
    static void TearDownTestSuite()
    {
        delete sGame;
        delete sErrors;
        sGame = nullptr;
        sErrors = nullptr;
    }
    void SetUp() override
    {
        RequireWindowSystem("loading pictures needs a window system");
        if (IsSkipped() || HasFatalFailure())
            return;
        mApp = sGame->mApp.get();
    }

    static LoadedGame* sGame;
    static std::string* sErrors;
    ZubBrovaneApp* mApp = nullptr;
};

LoadedGame* CompleteLoad::sGame = nullptr;
std::string* CompleteLoad::sErrors = nullptr;

TEST_F(CompleteLoad, FillsTheLoadingBarExactlyWithoutAnErrorMessage)
{
    EXPECT_EQ(mApp->mLoadTotal, ResourceTable::Loading().Steps());
    EXPECT_EQ(mApp->mLoadProgress, mApp->mLoadTotal) << "the bar must end exactly full";
    for (const char* error : {"MSGBOX", "Could not load", "BASS error", "Filelength failed"})
        EXPECT_EQ(sErrors->find(error), std::string::npos) << *sErrors;
}

TEST_F(CompleteLoad, EveryEntryLandsInItsMember)
{
    for (const ResourceEntry& entry : ResourceTable::Loading())
    {
        ResourceSlot slot = mApp->Slot(entry.id);
        const char* what = entry.name ? entry.name : "a picture cut from a hero picture";
        switch (entry.kind)
        {
        case ResourceKind::HeroPicture: EXPECT_TRUE(slot.mImage->HasPixels()) << what; break;
        case ResourceKind::Atlas: break;
        case ResourceKind::Sprite:
        case ResourceKind::HeroSprite:
        case ResourceKind::CloneSprite:
            EXPECT_TRUE(slot.mSprite->IsRealized()) << what;
            EXPECT_GT(slot.mSprite->mWidth, 0) << what;
            EXPECT_EQ(slot.mSprite->mWrappable, (entry.flags & kWrappable) != 0) << what;
            break;
        case ResourceKind::Strip:
        case ResourceKind::HeroStrip:
        case ResourceKind::CloneStrip:
            ASSERT_EQ(slot.mStrip->mCount, entry.frames) << what;
            for (int i = 0; i < entry.frames; ++i)
                EXPECT_TRUE(slot.mStrip->mSprite[i].IsRealized()) << what << " frame " << i;
            break;
        case ResourceKind::Sound:
            EXPECT_NE(slot.mSound->mSample, 0u) << what;
            EXPECT_EQ(slot.mSound->mInstanceList.size(), size_t(entry.soundCount + 1)) << what;
            break;
        case ResourceKind::Looper:
            EXPECT_NE(slot.mLooper->mInstance, nullptr) << "looper entry " << int(entry.id);
            break;
        }
    }
}

TEST_F(CompleteLoad, LoopersGetTheirFadeAndPitch)
{
    EXPECT_EQ(mApp->mLoopRopeHiss.mFadeStep, 1.0f);
    EXPECT_EQ(mApp->mLoopRopeHissLow.mFadeStep, 1.0f);
    EXPECT_EQ(mApp->mLoopSiren.mFadeStep, AudioLooper::kDefaultFadeStep);
    EXPECT_EQ(mApp->mLoopDissolve.mFadeStep, AudioLooper::kDefaultFadeStep);
    EXPECT_NE(mApp->mLoopRopeHiss.mInstance, mApp->mLoopRopeHissLow.mInstance)
        << "the two rope hisses must play on channels of their own";
}

TEST_F(CompleteLoad, WhiteIsASmallOpaqueWhitePicture)
{
    FXImage white = Pixels(mApp->mWhite);
    ASSERT_EQ(white.mWidth, 3);
    ASSERT_EQ(white.mHeight, 2);
    for (unsigned char byte : white.mBits)
        EXPECT_EQ(byte, 255);
}

// Boards measure their pieces by the normal set, so the red set must draw at the same sizes,
// in a look of its own.
TEST_F(CompleteLoad, RedPiecesKeepTheNormalSizesInALookOfTheirOwn)
{
    EXPECT_EQ(mApp->mCurPieces, &mApp->mNormalPieces) << "boards start with the normal set";
    PieceSet& normal = mApp->mNormalPieces;
    PieceSet& red = mApp->mRedPieces;
    struct Pair
    {
        const char* mName;
        Sprite& mNormal;
        Sprite& mRed;
    };
    const Pair pairs[] = {
        {"girder", normal.mGirder, red.mGirder},
        {"ladder", normal.mLadder, red.mLadder},
        {"rope", normal.mRope, red.mRope},
        {"rope top", normal.mRopeTop, red.mRopeTop},
        {"chain", normal.mChain, red.mChain},
        {"chain top", normal.mChainTop, red.mChainTop},
        {"chain tip", normal.mChainTip, red.mChainTip},
        {"wall", normal.mWall, red.mWall},
        {"bomb", normal.mBomb.mSprite[0], red.mBomb.mSprite[0]},
    };
    for (const Pair& pair : pairs)
    {
        EXPECT_EQ(pair.mRed.mWidth, pair.mNormal.mWidth) << pair.mName;
        EXPECT_EQ(pair.mRed.mHeight, pair.mNormal.mHeight) << pair.mName;
        EXPECT_EQ(pair.mRed.mWrappable, pair.mNormal.mWrappable) << pair.mName;
        EXPECT_NE(Pixels(pair.mRed).mBits, Pixels(pair.mNormal).mBits)
            << "the red " << pair.mName << " looks like the normal one";
    }
    EXPECT_EQ(red.mBomb.mCount, normal.mBomb.mCount);
}

TEST_F(CompleteLoad, MenuScreenIsAnOrdinarySpriteOutsideSafeMode)
{
    EXPECT_FALSE(mApp->mMenuScreen.mStatic);
    EXPECT_TRUE(mApp->mMenuScreen.IsRealized());
}

// Each clone frame is the hero's frame cut from the same picture, recoloured.
TEST_F(CompleteLoad, CloneFramesAreTheHerosFramesRecoloured)
{
    const ResourceTable& table = ResourceTable::Loading();
    int recoloured = 0;
    for (const ResourceEntry& clone : table)
    {
        if (clone.kind != ResourceKind::CloneSprite && clone.kind != ResourceKind::CloneStrip)
            continue;
        const ResourceEntry* hero = nullptr;
        for (const ResourceEntry& entry : table)
            if ((entry.kind == ResourceKind::HeroSprite || entry.kind == ResourceKind::HeroStrip) &&
                entry.source == clone.source)
                hero = &entry;
        ASSERT_NE(hero, nullptr);
        ResourceSlot heroSlot = mApp->Slot(hero->id);
        ResourceSlot cloneSlot = mApp->Slot(clone.id);
        for (int i = 0; i < clone.frames; ++i)
        {
            Sprite& heroFrame = heroSlot.mStrip ? heroSlot.mStrip->mSprite[i] : *heroSlot.mSprite;
            Sprite& cloneFrame =
                cloneSlot.mStrip ? cloneSlot.mStrip->mSprite[i] : *cloneSlot.mSprite;
            FXImage expected = Pixels(heroFrame);
            ZubBrovaneApp::ColorizeClone(&expected);
            FXImage actual = Pixels(cloneFrame);
            ASSERT_TRUE(actual.HasPixels());
            EXPECT_EQ(actual.mBits, expected.mBits)
                << "clone entry " << int(clone.id) << " frame " << i;
            recoloured += actual.mBits != Pixels(heroFrame).mBits;
        }
    }
    EXPECT_GT(recoloured, 0) << "the hero's red should show up grey on his clones";
}

TEST(ResourceLoading, SafeModeLoadsTheMenuScreenStaticWithTheSameSteps)
{
    RequireWindowSystem("loading pictures needs a window system");
    if (IsSkipped() || HasFatalFailure())
        return;
    LoadedGame game(kWindowedSafeMode);
    ASSERT_TRUE(gG.mSafeMode);
    game.Load();
    EXPECT_TRUE(game.mApp->mMenuScreen.mStatic);
    EXPECT_TRUE(game.mApp->mMenuScreen.IsRealized());
    EXPECT_EQ(game.mApp->mLoadProgress, ResourceTable::Loading().Steps());
}

// The hero pictures count no step, so they all load; the first counted step is the first
// sprite, and the loader stops right after it.
TEST(ResourceLoading, QuitDuringTheHeroPicturesStopsAfterTheFirstStep)
{
    RequireWindowSystem("loading pictures needs a window system");
    if (IsSkipped() || HasFatalFailure())
        return;
    LoadedGame game(kWindowed);
    ZubBrovaneApp& app = *game.mApp;
    app.mQuit = true;
    // The hero pictures load before the first step can see the quit; on a slow or busy
    // machine that outlasts the quit's grace and Go leaves the loader running. It still
    // stops by itself, and the application must outlive it.
    if (!app.Go())
        while (app.mLoading)
            std::this_thread::sleep_for(kLoaderPoll);
    EXPECT_EQ(app.mLoadProgress, 1);
    EXPECT_FALSE(app.mLoaded) << "a load cut short is not finished";
    EXPECT_FALSE(app.mLoadCompletePending) << "nothing may complete a load cut short";
    EXPECT_TRUE(app.mImageZubEnergize.HasPixels()) << "the last hero picture must still load";
    EXPECT_FALSE(app.mClickHereToPlayNow.IsRealized());
    EXPECT_EQ(app.mSoundJump.mSample, 0u);
    EXPECT_EQ(app.mLoopWindy.mInstance, nullptr);
}

// A missing or damaged file leaves its member empty with a message; loading goes on and
// still counts the step, so the bar ends full.
TEST(ResourceLoading, MissingAndDamagedFilesLeaveTheirMembersEmptyAndLoadingGoesOn)
{
    RequireWindowSystem("loading pictures needs a window system");
    if (IsSkipped() || HasFatalFailure())
        return;
    TempFolder resources;
    std::filesystem::copy(ZUB_RESOURCE_DIR, resources.Path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(resources / "textures/zubjump.png");
    std::filesystem::remove(resources / "sounds/ting.ogg");
    resources.WriteFile("textures/panel.png", "not a picture");
    LoadedGame game(kWindowed, resources.Path());
    std::string errors = game.Load();
    ZubBrovaneApp& app = *game.mApp;
    EXPECT_EQ(app.mLoadProgress, ResourceTable::Loading().Steps());
    EXPECT_NE(errors.find("Could not load image: textures/zubjump"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Could not load image: textures/panel"), std::string::npos) << errors;
    EXPECT_NE(errors.find("BASS error"), std::string::npos) << errors;
    EXPECT_FALSE(app.mZubJump.IsRealized());
    EXPECT_FALSE(app.mCloneJump.IsRealized());
    EXPECT_LT(app.mPanel.mWidth, 0) << "a damaged picture leaves the sprite without one";
    EXPECT_EQ(app.mSoundTing.mSample, 0u);
    EXPECT_TRUE(app.mZubJumpCannon.IsRealized());
    EXPECT_NE(app.mSoundSpaceHum.mSample, 0u) << "the sound after the missing one must load";
}

TEST(ResourceMembers, EveryLoadedEntryHasAMemberOfItsOwnKind)
{
    GameResources resources;
    std::set<const void*> members;
    for (const ResourceEntry& entry : ResourceTable::Loading())
    {
        ResourceSlot slot = resources.Slot(entry.id);
        const void* member = nullptr;
        switch (entry.kind)
        {
        case ResourceKind::HeroPicture: member = slot.mImage; break;
        case ResourceKind::Atlas: continue;
        case ResourceKind::Sprite:
        case ResourceKind::HeroSprite:
        case ResourceKind::CloneSprite: member = slot.mSprite; break;
        case ResourceKind::Strip:
        case ResourceKind::HeroStrip:
        case ResourceKind::CloneStrip: member = slot.mStrip; break;
        case ResourceKind::Sound: member = slot.mSound; break;
        case ResourceKind::Looper: member = slot.mLooper; break;
        }
        ASSERT_NE(member, nullptr) << "entry " << int(entry.id);
        EXPECT_TRUE(members.insert(member).second)
            << "entry " << int(entry.id) << " shares a member";
        if (slot.mSprite)
        {
            EXPECT_EQ(slot.mSprite->mBorder, (entry.flags & kBorder) != 0)
                << "entry " << int(entry.id);
        }
    }
    for (const ResourceEntry& entry : ResourceTable::TitleScreen())
    {
        ResourceSlot slot = resources.Slot(entry.id);
        EXPECT_EQ(slot.mSprite, nullptr);
        EXPECT_EQ(slot.mStrip, nullptr);
    }
}

struct PixelCase
{
    unsigned char mIn[4];
    unsigned char mOut[4];
};

TEST(ColorizeClone, TurnsOnlyTheHerosRedGrey)
{
    const PixelCase cases[] = {
        {{200, 40, 60, 255}, {200, 200, 200, 255}}, // his red, at its own brightness
        {{129, 127, 127, 90}, {129, 129, 129, 90}}, // just red enough; alpha stays
        {{128, 0, 0, 255}, {128, 0, 0, 255}},       // not red enough
        {{250, 128, 0, 255}, {250, 128, 0, 255}},   // too much green: orange stays
        {{250, 0, 128, 255}, {250, 0, 128, 255}},   // too much blue: pink stays
        {{30, 200, 40, 255}, {30, 200, 40, 255}},
    };
    for (const PixelCase& c : cases)
    {
        Image picture;
        picture.MakeBlank(1, 1, true);
        std::copy(c.mIn, c.mIn + 4, picture.mBits.begin());
        ZubBrovaneApp::ColorizeClone(&picture);
        for (int byte = 0; byte < 4; ++byte)
            EXPECT_EQ(picture.mBits[byte], c.mOut[byte])
                << "pixel " << int(c.mIn[0]) << "," << int(c.mIn[1]) << "," << int(c.mIn[2])
                << " byte " << byte;
    }
}

TEST(ColorizeClone, PictureWithoutRedStaysTheSame)
{
    Image picture;
    picture.MakeBlank(6, 4, true);
    for (size_t i = 0; i < picture.mBits.size(); ++i)
        picture.mBits[i] = static_cast<unsigned char>(i % 4 == 0 ? i % 129 : 37 * i);
    Image copy(picture);
    ZubBrovaneApp::ColorizeClone(&copy);
    EXPECT_EQ(copy.mBits, picture.mBits);
    Image empty;
    ZubBrovaneApp::ColorizeClone(&empty);
    EXPECT_FALSE(empty.HasPixels());
}

} // namespace
