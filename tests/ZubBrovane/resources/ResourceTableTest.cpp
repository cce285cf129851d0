// ResourceTableTest.cpp: the shared resource table agrees with what the loader must do:
// the kinds it holds, the order its cut entries depend on, and the file names.
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Each case scans the whole loading table and counts the entries of one kind, so only these nine
// kinds are pinned; a kind left out of the list, such as Atlas, may appear any number of times
// without failing here.
TEST(ResourceTable, HoldsEveryKindInTheNumbersTheGameOwns)
{
    struct Case
    {
        ResourceKind kind;
        int count;
    };
    const Case cases[] = {
        {ResourceKind::HeroPicture, 22}, {ResourceKind::Sprite, 92},
        {ResourceKind::Strip, 45},       {ResourceKind::HeroSprite, 10},
        {ResourceKind::HeroStrip, 12},   {ResourceKind::CloneSprite, 3},
        {ResourceKind::CloneStrip, 5},   {ResourceKind::Sound, 83},
        {ResourceKind::Looper, 8},
    };
    for (const Case& c : cases)
    {
        int found = 0;
        for (const ResourceEntry& entry : ResourceTable::Loading())
            found += entry.kind == c.kind;
        EXPECT_EQ(found, c.count) << "kind " << static_cast<int>(c.kind);
    }
}

// The sets span every table that All returns, so an identifier or file used once in each of two
// different tables fails just as a repeat within one table does.
TEST(ResourceTable, EveryIdentifierAndFileNameAppearsOnce)
{
    std::set<ResourceId> ids;
    std::set<std::string> files;
    for (const ResourceTable* table : ResourceTable::All())
    {
        for (const ResourceEntry& entry : *table)
        {
            EXPECT_TRUE(ids.insert(entry.id).second) << static_cast<int>(entry.id);
            // Entries with no name have no file of their own and take no part in the file check.
            if (entry.name)
            {
                // Names are compared after generating with no extension, so "Textures\\Gear1" and
                // "textures\\gear1" both become "textures/gear1" and count as the same file.
                std::string file = GeneratedFileName(entry.name, "");
                EXPECT_TRUE(files.insert(file).second) << file;
            }
        }
    }
}

// Cut, clone and looper entries use an item that must already be loaded when they run.
TEST(ResourceTable, SourcesAreLoadedBeforeTheirUsers)
{
    // Holds the identifiers of the entries seen so far in table order; an entry is added only
    // after its own checks, so one naming itself as its source fails.
    std::set<ResourceId> loaded;
    for (const ResourceEntry& entry : ResourceTable::Loading())
    {
        switch (entry.kind)
        {
        case ResourceKind::HeroSprite:
        case ResourceKind::HeroStrip:
        case ResourceKind::CloneSprite:
        case ResourceKind::CloneStrip:
        {
            // ASSERT stops this test when the source is not in the table, before the pointer is
            // read on the next lines.
            const ResourceEntry* source = ResourceTable::Loading().Find(entry.source);
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->kind, ResourceKind::HeroPicture);
            // A cut or clone entry must ask for exactly as many frames as the hero picture it is
            // cut from.
            EXPECT_EQ(source->frames, entry.frames) << static_cast<int>(entry.id);
            EXPECT_TRUE(loaded.count(entry.source)) << static_cast<int>(entry.id);
            break;
        }
        case ResourceKind::Looper:
            EXPECT_EQ(ResourceTable::Loading().Find(entry.source)->kind, ResourceKind::Sound);
            EXPECT_TRUE(loaded.count(entry.source)) << static_cast<int>(entry.id);
            break;
        // For every other kind, the name is null exactly when the kind is Atlas: a named atlas or
        // an unnamed sprite both fail.
        default: EXPECT_NE(entry.name == nullptr, entry.kind != ResourceKind::Atlas); break;
        }
        if (entry.IsPicture())
        {
            // Any picture entry, cut or loaded, needs a positive size; the message prints its
            // name.
            EXPECT_GT(entry.width, 0) << entry.name;
            EXPECT_GT(entry.height, 0) << entry.name;
        }
        loaded.insert(entry.id);
    }
}

TEST(ResourceTable, EntriesCarryTheirLoadSettings)
{
    struct Case
    {
        ResourceId id;
        int frames;
        // Compared whole, so an extra or missing bit fails, and kQuickFade | kLowPitch must be
        // exactly those two bits.
        unsigned flags;
        // Stays 0 for every entry that is not a sound; SoundJump must carry the default count and
        // SoundTheForce 10.
        int soundCount;
        // Most entries take one step; MiniMedals and LoopDissolve take none, and LoopRopeHissLow
        // three.
        int steps;
    };
    const Case cases[] = {
        {ResourceId::BombStrip, 12, 0, 0, 1},
        {ResourceId::Wall, 1, kBorder, 0, 1},
        {ResourceId::Rope, 1, kWrappable, 0, 1},
        {ResourceId::Ladder, 1, 0, 0, 1},
        {ResourceId::MiniMedals, 5, kUncounted, 0, 0},
        {ResourceId::MenuScreen, 1, kClosesAtlas, 0, 1},
        {ResourceId::ZubChain, 30, 0, 0, 1},
        {ResourceId::SoundSpaceLaser, 0, 0, 0, 1},
        {ResourceId::SoundTheForce, 0, 0, 10, 1},
        {ResourceId::SoundJump, 0, 0, kDefaultSoundCount, 1},
        {ResourceId::LoopRopeHissLow, 0, kQuickFade | kLowPitch, 0, 3},
        {ResourceId::LoopDissolve, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        const ResourceEntry* entry = ResourceTable::Loading().Find(c.id);
        ASSERT_NE(entry, nullptr) << static_cast<int>(c.id);
        EXPECT_EQ(entry->frames, c.frames) << static_cast<int>(c.id);
        EXPECT_EQ(entry->flags, c.flags) << static_cast<int>(c.id);
        EXPECT_EQ(entry->soundCount, c.soundCount) << static_cast<int>(c.id);
        EXPECT_EQ(entry->steps, c.steps) << static_cast<int>(c.id);
    }
}

// Backslashes become slashes, every letter of the path is lowered, and the extension is appended
// as given: "Sounds\\SteamPants" with ".ogg" gives "sounds/steampants.ogg".
TEST(ResourceTable, GeneratedFileNamesAreLowerCaseWithSlashes)
{
    struct Case
    {
        const char* name;
        const char* extension;
        const char* file;
    };
    const Case cases[] = {
        {"textures\\zubrun", ".png", "textures/zubrun.png"},
        {"Textures\\backgrounds\\gear1", ".png", "textures/backgrounds/gear1.png"},
        {"textures\\DisintegratorBeam", ".png", "textures/disintegratorbeam.png"},
        {"Sounds\\SteamPants", ".ogg", "sounds/steampants.ogg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneratedFileName(c.name, c.extension), c.file);
}

} // namespace
