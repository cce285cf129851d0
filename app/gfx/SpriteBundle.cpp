// The bundle index, its strip descriptions and the pictures cut into textures.
#include "gfx/SpriteBundle.h"

#include <cstdlib>

#include "core/RunState.h"
#include "gfx/Image.h"
#include "gfx/Texture.h"
#include "io/ParseXML.h"

namespace {

constexpr const char* kIndexFile = "%s\\splat.dat";
constexpr const char* kPicturePath = "%s\\%s";
constexpr const char* kFrameName = "%s__%d";
constexpr char kStripFieldEnd = ':';

std::unique_ptr<SpriteBundleEntry> MakeEntry(String name, Image* picture)
{
    auto entry = std::make_unique<SpriteBundleEntry>();
    entry->mName = name;
    entry->mTexture = std::make_unique<Texture>(picture);
    entry->mWidth = picture->mWidth;
    entry->mHeight = picture->mHeight;
    return entry;
}

} // namespace

SpriteBundle::SpriteBundle() = default;

SpriteBundle::~SpriteBundle() = default;

void SpriteBundle::LoadDynamic(String folder)
{
    mFolder = folder;
    mHasFolder = true;
}

void SpriteBundle::Load(String folder)
{
    mFolder = folder;
    mHasFolder = true;
    if (!mProgress && RunState::Current())
        mProgress = &RunState::Current()->mLoadProgress;
    mNeedsLoad = false;

    ParseXML index;
    index.SetFileSource(Sprintf(kIndexFile, mFolder));
    // Elements are handled in file order, so an EXTENDEDINFO element must come before the IMAGE
    // elements it describes; LoadImage looks each strip up at the moment its picture loads.
    for (ParseXMLTag tag = index.NextElement(); !tag.mEnd; tag = index.NextElement())
    {
        if (tag.mName == "EXTENDEDINFO")
            GetExtendedInfo(tag.mContents);
        else if (tag.mName == "IMAGE")
            LoadImage(tag.mContents);
    }
    // The strip descriptions live only for the load, so IsSpriteStrip finds nothing afterwards;
    // mHasStrips stays as it was.
    FreeExtendedInfo();
}

void SpriteBundle::LoadImage(String name)
{
    const SpriteBundleStrip* strip = IsSpriteStrip(name);
    // The whole picture is loaded even for a strip, and it is destroyed when this function
    // returns, after its textures have been made.
    Image picture(Sprintf(kPicturePath, mFolder, name), nullptr);
    if (!strip)
    {
        mTextures.push_back(MakeEntry(name, &picture));
    }
    else if (strip->mFrames >= 1)
    {
        // Integer division drops the remainder: a 100-pixel-wide picture in 3 frames gives
        // 33-pixel frames at 0, 33 and 66, and its last column goes unused.
        const int frameW = strip->mHorizontal ? picture.mWidth / strip->mFrames : picture.mWidth;
        const int frameH = strip->mHorizontal ? picture.mHeight : picture.mHeight / strip->mFrames;
        for (int i = 0; i < strip->mFrames; ++i)
        {
            Image frame;
            frame.Copy(&picture, strip->mHorizontal ? i * frameW : 0,
                       strip->mHorizontal ? 0 : i * frameH, frameW, frameH);
            mTextures.push_back(MakeEntry(Sprintf(kFrameName, name, i), &frame));
        }
    }
    // One step a picture, whether it made one texture or many.
    if (mProgress && !mNoProgress)
        ++*mProgress;
}

void SpriteBundle::GetExtendedInfo(String text)
{
    ParseXML reader(text);
    for (ParseXMLTag tag = reader.NextElement(); !tag.mEnd; tag = reader.NextElement())
    {
        if (tag.mName != "STRIP")
            continue;
        SpriteBundleStrip strip;
        // The colon-separated fields are the strip's name, then its frame count.
        strip.mName = tag.mContents.GetToken(kStripFieldEnd);
        strip.mFrames = std::atoi(tag.mContents.GetNextToken(kStripFieldEnd));
        // Any third field, whatever it says, stacks the frames.
        strip.mHorizontal = tag.mContents.GetNextToken(kStripFieldEnd).mLength == 0;
        mStrips.push_back(strip);
        mHasStrips = true;
    }
}

void SpriteBundle::FreeExtendedInfo()
{
    mStrips.clear();
}

// A linear search that returns the first description with that name.
SpriteBundleStrip* SpriteBundle::IsSpriteStrip(String name)
{
    for (SpriteBundleStrip& strip : mStrips)
        if (strip.mName == name)
            return &strip;
    return nullptr;
}

SpriteBundleEntry* SpriteBundle::Find(String name) const
{
    // A linear search, so the first of several entries with the same name is the one found.
    for (const auto& entry : mTextures)
        if (entry->mName == name)
            return entry.get();
    return nullptr;
}

bool SpriteBundle::Exists(String name) const
{
    return Find(name) != nullptr;
}

Texture* SpriteBundle::GetTexture(String name, IPoint* size)
{
    // A bundle that was never told its folder has nothing to load.
    if (mNeedsLoad && mHasFolder)
    {
        // Load clears mNeedsLoad, so this happens only once per bundle.
        Load(mFolder);
        // The time spent loading is not made up by extra updates.
        if (RunState* run = RunState::Current())
            run->RecoverTime();
    }
    SpriteBundleEntry* entry = Find(name);
    if (!entry)
        return nullptr;
    // Size is optional; a null pointer leaves only the texture to return.
    if (size)
        *size = IPoint{entry->mWidth, entry->mHeight};
    return entry->mTexture.get();
}
