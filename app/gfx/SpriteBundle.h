// SpriteBundle: a folder of pictures described by an index file, "splat.dat". Loading the
// bundle turns every picture the index names into a texture held under its name; a
// picture described as a strip is cut into frames first, each a texture of its own named
// after the picture, "__" and its frame number. A bundle loads at once or on first use.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "core/String.h"

class Texture;

// A width and a height in pixels.
struct IPoint
{
    int mX = 0;
    int mY = 0;
};

struct SpriteBundleEntry
{
    String mName; // compared without regard to case
    std::unique_ptr<Texture> mTexture;
    int mWidth = 0;
    int mHeight = 0;
};

struct SpriteBundleStrip
{
    String mName;
    int mFrames = 0;
    bool mHorizontal = true; // frames side by side; otherwise stacked top to bottom
};

class SpriteBundle
{
public:
    SpriteBundle();
    virtual ~SpriteBundle();
    SpriteBundle(const SpriteBundle&) = delete;
    SpriteBundle& operator=(const SpriteBundle&) = delete;

    // Reads the index of the folder (a resource path) and loads its pictures now.
    void Load(String folder);
    // Only remembers the folder; the first GetTexture loads it.
    void LoadDynamic(String folder);
    // The texture of the entry named so (any case), with its size in size; null and size
    // untouched when there is none. Loads a bundle that is still to load first.
    Texture* GetTexture(String name, IPoint* size);
    bool Exists(String name) const;
    // The strip description of that name held while a load runs, or null.
    SpriteBundleStrip* IsSpriteStrip(String name);
    // Reads the "STRIP" elements of one "EXTENDEDINFO" element's contents.
    void GetExtendedInfo(String text);
    void FreeExtendedInfo();

    bool mHasFolder = false;
    bool mNeedsLoad = true;
    String mFolder;
    // Advanced by one for every picture loaded: the application's load-step counter
    // unless the owner points it elsewhere first.
    std::atomic<int>* mProgress = nullptr;
    bool mNoProgress = false;
    std::vector<std::unique_ptr<SpriteBundleEntry>> mTextures;
    std::vector<SpriteBundleStrip> mStrips;
    bool mHasStrips = false;

private:
    SpriteBundleEntry* Find(String name) const;
    void LoadImage(String name);
};
