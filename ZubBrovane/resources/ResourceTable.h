// ResourceTable: every picture and sound the game shares, in the order the loader thread loads
// them, as plain data made from ResourceList.def. The game's loader, the data generators under
// tools/ and the tests all read this one table, so each resource name is spelled once.
#pragma once

#include <array>
#include <cstddef>
#include <string>

// One identifier per item, named after the member that holds it (ZubRun is mZubRun; Liz0
// and Liz1 are mLiz[0] and mLiz[1]; Girder and GirderRed are the girders of the two piece
// sets).
enum class ResourceId : short
{
#define RESOURCE(id, member, row) id,
#define TITLE_PICTURE(id, row) id,
#define BONUS_PICTURE(id, row) id,
#define BOARD_PICTURE(id, row) id,
#define FINALE_PICTURE(id, row) id,
#include "resources/ResourceList.def"
};

enum class ResourceKind : unsigned char
{
    HeroPicture, // a picture kept whole in memory; hero frames and clone copies are cut from it
    Atlas,       // no file: from here on new textures go into the texture atlas
    Sprite,      // one picture file, one sprite
    Strip,       // one picture file cut into `frames` frames side by side
    HeroSprite,  // a sprite made from the whole hero picture `source`
    HeroStrip,   // a strip cut from the hero picture `source`
    CloneSprite, // a sprite made from a recoloured copy of the hero picture `source`
    CloneStrip,  // a strip cut from a recoloured copy of the hero picture `source`
    Sound,       // a sound effect file
    Looper,      // a looping sound over the sound `source`
};

// Bits of ResourceEntry::flags.
constexpr unsigned kWrappable = 1;   // repeat-wrapping texture: drawn as repeated lengths
constexpr unsigned kBorder = 2;      // a tile: loading trims the picture's one-pixel border
constexpr unsigned kUncounted = 4;   // loaded without a step of the loading bar
constexpr unsigned kClosesAtlas = 8; // no texture after this one goes into the atlas
constexpr unsigned kQuickFade = 16;  // looper stops at the first update after its last user
constexpr unsigned kLowPitch = 32;   // looper plays at kLooperLowPitch

constexpr float kLooperQuickFadeStep = 1.0f;
constexpr float kLooperLowPitch = 0.75f;
constexpr int kDefaultSoundCount = 5; // Sound::Load count: count + 1 playback channels

struct ResourceEntry
{
    ResourceId id;
    ResourceKind kind;
    const char* name; // backslash-separated, no extension; null where nothing is read from disk
    int frames;       // frames side by side in the picture; 0 for sounds, loopers and the atlas
    unsigned flags;
    ResourceId source; // hero picture of a cut or clone entry, sound of a looper; else `id`
    int soundCount;    // Sound::Load count (count + 1 playback channels); 0 for other kinds
    int steps;         // loading-bar steps this entry counts
    int width, height; // size of one frame of a picture file (hero pictures: of one cut frame)

    bool IsPicture() const; // read from a picture file
    bool IsSound() const { return kind == ResourceKind::Sound; }
};

// A fixed list of entries.
class ResourceTable
{
public:
    static const ResourceTable& Loading();     // everything the loader thread loads, in order
    static const ResourceTable& TitleScreen(); // pictures the title screen loads itself
    static const ResourceTable& Bonuses();     // pictures each bonus pop-up loads itself
    static const ResourceTable& Boards();      // backgrounds and decor boards load themselves
    static const ResourceTable& Finale();      // pictures the result screens load themselves
    // Every table: what the generators draw, and where each name must be unique.
    static std::array<const ResourceTable*, 5> All();

    const ResourceEntry* begin() const { return mEntries; }
    const ResourceEntry* end() const { return mEntries + mCount; }
    std::size_t size() const { return mCount; }

    const ResourceEntry* Find(ResourceId id) const; // null when the table has no such entry
    int Steps() const; // sum of the entries' steps: a complete load of Loading() takes these

private:
    ResourceTable(const ResourceEntry* entries, std::size_t count)
        : mEntries(entries), mCount(count)
    {}

    const ResourceEntry* mEntries;
    std::size_t mCount;
};

// The generated data file of a resource name: lower case, forward slashes, the extension
// appended ("Textures\bomb-Red", ".png" gives "textures/bomb-red.png").
std::string GeneratedFileName(const char* name, const char* extension);
