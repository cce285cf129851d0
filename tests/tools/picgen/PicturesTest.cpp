// PicturesTest.cpp: the generated pictures match the resource table (files, sizes, frames),
// carry what the game relies on (power-of-two strip heights, red parts for the clone copies),
// and the generator writes the same bytes on every run.
#include "TempFolder.h"
#include "gfx/Image.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Picture
{
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

bool ReadPng(const fs::path& file, Picture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

std::vector<const ResourceEntry*> PictureEntries()
{
    std::vector<const ResourceEntry*> entries;
    for (const ResourceTable* table : ResourceTable::All())
    {
        for (const ResourceEntry& entry : *table)
        {
            if (entry.IsPicture())
                entries.push_back(&entry);
        }
    }
    return entries;
}

fs::path PictureFile(const fs::path& root, const ResourceEntry& entry)
{
    return root / GeneratedFileName(entry.name, ".png");
}

// The build tree holds the resources at <build>/ZubBrovane/resources and the generator at
// <build>/tools/picgen/picgen.
fs::path Generator()
{
    return fs::path(ZUB_RESOURCE_DIR).parent_path().parent_path() / "tools" / "picgen" / "picgen";
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool RunGenerator(const fs::path& folder)
{
    std::string command = "\"" + Generator().string() + "\" \"" + folder.string() + "\"";
    return std::system(command.c_str()) == 0;
}

// Resource names mix "Textures\" and "textures\" and carry capitals; the game's own picture
// loader, run from the resource folder, must load every one of them at the table's size.
TEST(Pictures, TheGamesLoaderReadsEveryTablePicture)
{
    fs::path previous = fs::current_path();
    fs::current_path(ZUB_RESOURCE_DIR);
    for (const ResourceEntry* entry : PictureEntries())
    {
        Image image;
        image.Load(entry->name);
        EXPECT_EQ(image.mWidth, entry->frames * entry->width) << entry->name;
        EXPECT_EQ(image.mHeight, entry->height) << entry->name;
    }
    fs::current_path(previous);
}

TEST(Pictures, EveryTablePictureHasAFileOfItsSizeAndFrames)
{
    for (const ResourceEntry* entry : PictureEntries())
    {
        Picture picture;
        fs::path file = PictureFile(ZUB_RESOURCE_DIR, *entry);
        ASSERT_TRUE(ReadPng(file, picture)) << "missing or unreadable: " << file;
        EXPECT_EQ(picture.width, entry->frames * entry->width) << file;
        EXPECT_EQ(picture.height, entry->height) << file;
    }
}

// Pictures drawn as repeating strips along ladders, ropes, chains, girders and beams are
// refused by the strip drawing unless their height is a power of two.
TEST(Pictures, StripPieceHeightsArePowersOfTwo)
{
    const ResourceId strips[] = {
        ResourceId::Girder,    ResourceId::GirderRed, ResourceId::Ladder,
        ResourceId::LadderRed, ResourceId::Rope,      ResourceId::RopeRed,
        ResourceId::Chain,     ResourceId::ChainRed,  ResourceId::DisintegratorBeam};
    for (ResourceId id : strips)
    {
        const ResourceEntry* entry = ResourceTable::Loading().Find(id);
        ASSERT_NE(entry, nullptr);
        Picture picture;
        ASSERT_TRUE(ReadPng(PictureFile(ZUB_RESOURCE_DIR, *entry), picture)) << entry->name;
        EXPECT_GT(picture.height, 0);
        EXPECT_EQ(picture.height & (picture.height - 1), 0)
            << entry->name << " is " << picture.height;
    }
}

// The clones are the hero's pictures with the strongly red pixels turned grey; a hero picture
// without such pixels would give clones that look exactly like the hero.
TEST(Pictures, ClonedHeroPicturesCarryRedParts)
{
    for (const ResourceEntry& entry : ResourceTable::Loading())
    {
        if (entry.kind != ResourceKind::CloneSprite && entry.kind != ResourceKind::CloneStrip)
            continue;
        const ResourceEntry* source = ResourceTable::Loading().Find(entry.source);
        Picture picture;
        ASSERT_TRUE(ReadPng(PictureFile(ZUB_RESOURCE_DIR, *source), picture)) << source->name;
        bool red = false;
        for (size_t i = 0; i + 3 < picture.rgba.size() && !red; i += 4)
        {
            red = picture.rgba[i] > 128 && picture.rgba[i + 1] < 128 && picture.rgba[i + 2] < 128 &&
                picture.rgba[i + 3] > 0;
        }
        EXPECT_TRUE(red) << source->name << " has no red part for its clone";
    }
}

TEST(Pictures, GeneratingTwiceWritesTheSameBytes)
{
    TempFolder first, second;
    ASSERT_TRUE(RunGenerator(first.Path())) << Generator();
    ASSERT_TRUE(RunGenerator(second.Path())) << Generator();
    for (const ResourceEntry* entry : PictureEntries())
    {
        std::string bytes = Bytes(PictureFile(first.Path(), *entry));
        ASSERT_FALSE(bytes.empty()) << entry->name;
        EXPECT_TRUE(bytes == Bytes(PictureFile(second.Path(), *entry))) << entry->name;
    }
}

} // namespace
