// GameResources: loading the shared pictures and sounds by walking the loading table, and
// the map from each table entry to the member that keeps it.
#include "resources/GameResources.h"

#include <algorithm>

namespace {

// Every channel at full: opaque white.
constexpr unsigned char kFullByte = 255;

bool IsClone(ResourceKind kind)
{
    return kind == ResourceKind::CloneSprite || kind == ResourceKind::CloneStrip;
}

} // namespace

class GameResources::StepCounter
{
public:
    StepCounter(std::atomic<int>& progress, const std::atomic<bool>& quit)
        : mProgress(progress), mQuit(quit)
    {}

    // One step done; false when a quit request asks loading to stop here.
    bool Count()
    {
        ++mProgress;
        return !mQuit;
    }

private:
    std::atomic<int>& mProgress;
    const std::atomic<bool>& mQuit;
};

bool GameResources::LoadResources(std::atomic<int>& progress, const std::atomic<bool>& quit)
{
    // Reads no file and counts no step, so it is ready whenever loading stops.
    MakeWhite();
    StepCounter steps(progress, quit);
    // One work picture serves all the clone copies; it is dropped once they are made.
    FXImage work;
    for (const ResourceEntry& entry : ResourceTable::Loading())
    {
        if (!IsClone(entry.kind))
            work.Clean();
        if (!LoadEntry(entry, steps, work))
            return false;
    }
    return true;
}

bool GameResources::LoadEntry(const ResourceEntry& entry, StepCounter& steps, FXImage& work)
{
    ResourceSlot slot = Slot(entry.id);
    switch (entry.kind)
    {
    case ResourceKind::HeroPicture: slot.mImage->Load(entry.name); break;
    case ResourceKind::Atlas:
        // The graphics object never packs textures into an atlas: each keeps its own.
        break;
    case ResourceKind::Sprite:
    case ResourceKind::Strip: LoadPicture(entry, slot); break;
    case ResourceKind::HeroSprite:
    case ResourceKind::HeroStrip: LoadFromHero(entry, slot, Slot(entry.source).mImage); break;
    case ResourceKind::CloneSprite:
    case ResourceKind::CloneStrip:
    {
        const Image* hero = Slot(entry.source).mImage;
        work.Copy(hero, 0, 0, hero->mWidth, hero->mHeight);
        ColorizeClone(&work);
        LoadFromHero(entry, slot, &work);
        break;
    }
    case ResourceKind::Sound: slot.mSound->Load(entry.name, entry.soundCount); break;
    case ResourceKind::Looper: return SetUpLooper(entry, *slot.mLooper, steps);
    }
    return entry.steps == 0 || steps.Count();
}

void GameResources::LoadPicture(const ResourceEntry& entry, const ResourceSlot& slot)
{
    bool wrappable = (entry.flags & kWrappable) != 0;
    if (slot.mStrip)
    {
        slot.mStrip->mWrappable = wrappable;
        slot.mStrip->Load(entry.name, entry.frames);
        return;
    }
    slot.mSprite->mWrappable = wrappable;
    // The menu screen is the one picture that must survive a display in safe mode as it
    // was loaded; every texture after it stays out of the atlas.
    if (entry.flags & kClosesAtlas)
        slot.mSprite->LoadStatic(entry.name);
    else
        slot.mSprite->Load(entry.name);
}

void GameResources::LoadFromHero(const ResourceEntry& entry, const ResourceSlot& slot,
                                 Image* picture)
{
    if (slot.mStrip)
        slot.mStrip->Load(picture, entry.frames);
    else
        slot.mSprite->Load(picture);
}

// Set-up, the quicker fade and the lower pitch each count a step as long as the entry
// has steps left: the dissolve looper counts none.
bool GameResources::SetUpLooper(const ResourceEntry& entry, AudioLooper& looper, StepCounter& steps)
{
    int stepsLeft = entry.steps;
    auto stepDone = [&]() { return stepsLeft-- <= 0 || steps.Count(); };
    looper.Setup(Slot(entry.source).mSound);
    if (!stepDone())
        return false;
    if (entry.flags & kQuickFade)
    {
        looper.mFadeStep = kLooperQuickFadeStep;
        if (!stepDone())
            return false;
    }
    if (entry.flags & kLowPitch)
    {
        looper.SetPitch(kLooperLowPitch);
        if (!stepDone())
            return false;
    }
    return true;
}

void GameResources::MakeWhite()
{
    Image white;
    white.MakeBlank(kWhiteWidth, kWhiteHeight, true);
    std::fill(white.mBits.begin(), white.mBits.end(), kFullByte);
    mWhite.Load(&white);
}

void GameResources::ColorizeClone(Image* image)
{
    if (!image->HasPixels())
        return;
    for (size_t i = 0; i + 3 < image->mBits.size(); i += 4)
    {
        unsigned char* pixel = &image->mBits[i];
        if (pixel[0] > kCloneRedAbove && pixel[1] < kCloneOtherBelow && pixel[2] < kCloneOtherBelow)
            pixel[1] = pixel[2] = pixel[0];
    }
}

// One case per identifier, made from ResourceList.def.
// clang-format off
#define RESOURCE(id, member, row) case ResourceId::id: return member;
#define TITLE_PICTURE(id, row) case ResourceId::id: break;
#define BONUS_PICTURE(id, row) case ResourceId::id: break;
#define BOARD_PICTURE(id, row) case ResourceId::id: break;
#define FINALE_PICTURE(id, row) case ResourceId::id: break;
// clang-format on
ResourceSlot GameResources::Slot(ResourceId id)
{
    switch (id)
    {
#include "resources/ResourceList.def"
    }
    return {};
}
