// Board_Spotlight: the lights' pictures, the dart that starts far off, and the dark.
#include "boards/Board_Spotlight.h"

#include "actors/SmartDart.h"
#include "boards/BoardTable.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

constexpr const char* kHeroLightName = "textures\\spotlight";
constexpr const char* kDartLightName = "textures\\dartspotlight";

const Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

} // namespace

// The sprites are loaded from the images before NegateAlpha runs, and the strip splits its picture
// into four frames, one per heading. After the negation the images hold the light that DrawMerged
// stamps.
Board_Spotlight::Board_Spotlight(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Spotlight);
    mHeroLightImage.Load(kHeroLightName);
    mDartLightImage.Load(kDartLightName);
    mHeroLight.Load(&mHeroLightImage);
    mDartLights.Load(&mDartLightImage, kDartLightFrames);
    mHeroLightImage.NegateAlpha();
    mDartLightImage.NegateAlpha();
}

const char* Board_Spotlight::Name()
{
    return BoardEntryOf(BoardId::Spotlight).mName;
}

void Board_Spotlight::Update()
{
    Board::Update();
    if (mDarts.Due(mActors))
        SendDart();
}

// Moves the start 100 px back against the heading, tested in the order right, down, left, up. A
// dart with velocity (3, 0) starts at x − 100, and a dart with zero velocity stays where it was
// put.
void Board_Spotlight::SendDart()
{
    auto* dart = new SmartDart(this);
    const Point v = dart->mVelocity;
    if (v.mX > 0.0f)
        dart->mPos.mX -= kDartFarther;
    else if (v.mY > 0.0f)
        dart->mPos.mY -= kDartFarther;
    else if (v.mX < 0.0f)
        dart->mPos.mX += kDartFarther;
    else if (v.mY < 0.0f)
        dart->mPos.mY += kDartFarther;
    mActors += dart;
}

// While the hero rides his ship, the light centres on the ship. Without a hero, mHasHero stays
// false. With an empty strip, the dart light's size stays at the scene's default.
SpotlightScene Board_Spotlight::Scene()
{
    SpotlightScene scene;
    if (mHero)
    {
        scene.mHasHero = true;
        scene.mCentre = mHero->mPresent ? mHero->mPos : mHero->mShipPos;
    }
    scene.mHeroWidth = mHeroLight.mWidth;
    scene.mHeroHeight = mHeroLight.mHeight;
    if (mDartLights.mCount > 0)
    {
        scene.mDartWidth = mDartLights.mSprite[0].mWidth;
        scene.mDartHeight = mDartLights.mSprite[0].mHeight;
    }
    for (Object* o : ListWalk<Object>(mActors.mList, LIST_SITE))
    {
        if (o->mID != ActorID::Dart)
            continue;
        auto* dart = static_cast<SmartDart*>(o);
        scene.mDarts.push_back({dart->mPos, dart->mVelocity});
    }
    return scene;
}

// Everything here is drawn tinted black. Only darts whose light stands alone are drawn in the
// loop, and a frame past the strip's end is skipped. When the lights overlap, the merged picture
// replaces the hero's light. The colour goes back to white afterwards.
void Board_Spotlight::DrawOverlay()
{
    Board::DrawOverlay();
    const SpotlightScene scene = Scene();
    SpotlightLayout layout = SpotlightLayout::Of(scene);
    gG.SetColor(kBlack);
    for (const SpotlightLayout::DartLight& light : layout.mDarts)
    {
        if (light.mAlone && light.mFrame < mDartLights.mCount)
            mDartLights.mSprite[light.mFrame].Center(light.mArea.mX + light.mArea.mWidth / 2.0f,
                                                     light.mArea.mY + light.mArea.mHeight / 2.0f);
    }
    if (layout.mMerged)
        DrawMerged(layout);
    else if (scene.mHasHero)
        mHeroLight.Center(scene.mCentre.mX, scene.mCentre.mY);
    gG.FillRect(layout.mDark);
    gG.SetColor(kWhite);
}

// Both lights stamped into one blank picture, which is dark outside them.
void Board_Spotlight::DrawMerged(const SpotlightLayout& layout)
{
    const Rect& m = layout.mMerge;
    mMergeImage.MakeBlank(int(m.mWidth), int(m.mHeight), true);
    mMergeImage.StampImage(mHeroLightImage, int(layout.mMergeHero.mX), int(layout.mMergeHero.mY),
                           kWhite);
    // Each frame is a quarter of the strip's width: with a 256 px picture, frame 2 is cut from x
    // 128 to 192.
    const int quarter = mDartLightImage.mWidth / kDartLightFrames;
    const Rect frame(float(layout.mMergeFrame * quarter), 0.0f, float(quarter),
                     float(mDartLightImage.mHeight));
    mMergeImage.StampImage(mDartLightImage, int(layout.mMergeDart.mX), int(layout.mMergeDart.mY),
                           frame, kWhite);
    // Negated back so that, like the other lights, its alpha is the dark.
    mMergeImage.NegateAlpha();
    // The frame is closed round the upload without the cursor, which the frame's own end draws.
    gG.EndRender(std::nullopt);
    mMergedLight.Load(&mMergeImage);
    gG.BeginRender();
    gG.SetColor(kBlack);
    mMergedLight.Draw(m.mX, m.mY);
}
