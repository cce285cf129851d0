// ResourceTable: the loading table, the title screen's, the bonus pictures', the boards' and
// the result screens' tables, each row made from its line of ResourceList.def, and the
// lookups over them.
#include "resources/ResourceTable.h"

#include <cctype>

namespace {

using R = ResourceId;
using K = ResourceKind;

// The rows of ResourceList.def, written without their identifier. An item that is made from
// another one names it as its source; the others are their own source.
constexpr ResourceEntry heroPicture(const char* name, int frames, int width, int height)
{
    // A hero picture counts no loading-bar step (steps 0) and is marked kUncounted. Its source is
    // filled in by Identified, because HeroPicture is not a kind with another source. Width and
    // height give one cut frame, not the whole file.
    return {R{}, K::HeroPicture, name, frames, kUncounted, R{}, 0, 0, width, height};
}
constexpr ResourceEntry atlas()
{
    // The atlas row reads no file, has no frames or size and counts no step. It only marks a point
    // in the loading order.
    return {R{}, K::Atlas, nullptr, 0, kUncounted, R{}, 0, 0, 0, 0};
}
constexpr ResourceEntry sprite(const char* name, int width, int height, unsigned flags = 0)
{
    return {R{}, K::Sprite, name, 1, flags, R{}, 0, 1, width, height};
}
constexpr ResourceEntry strip(const char* name, int frames, int width, int height,
                              unsigned flags = 0)
{
    // The step is 0 only when the flags carry kUncounted, else 1: strip("X", 8, 32, 32,
    // kUncounted) gives steps 0, while the same row with flags 0 gives steps 1.
    return {R{},   K::Strip, name, frames, flags, R{}, 0, (flags & kUncounted) ? 0 : 1,
            width, height};
}
constexpr ResourceEntry heroSprite(R picture)
{
    // Hero and clone rows read nothing from disk, so name and size stay empty. Their source is the
    // hero picture passed in, and Identified leaves it as written.
    return {R{}, K::HeroSprite, nullptr, 1, 0, picture, 0, 1, 0, 0};
}
constexpr ResourceEntry heroStrip(R picture, int frames)
{
    return {R{}, K::HeroStrip, nullptr, frames, 0, picture, 0, 1, 0, 0};
}
constexpr ResourceEntry cloneSprite(R picture)
{
    return {R{}, K::CloneSprite, nullptr, 1, 0, picture, 0, 1, 0, 0};
}
constexpr ResourceEntry cloneStrip(R picture, int frames)
{
    return {R{}, K::CloneStrip, nullptr, frames, 0, picture, 0, 1, 0, 0};
}
constexpr ResourceEntry sound(const char* name, int count = kDefaultSoundCount)
{
    // With the default count of 5, the sound gets 6 playback channels. It counts one step and has
    // no frames.
    return {R{}, K::Sound, name, 0, 0, R{}, count, 1, 0, 0};
}
constexpr ResourceEntry looper(R sound, unsigned flags, int steps)
{
    // The looper's source is the sound it plays over, and the caller sets how many loading-bar
    // steps it counts.
    return {R{}, K::Looper, nullptr, 0, flags, sound, 0, steps, 0, 0};
}

constexpr bool HasOtherSource(K kind)
{
    // These are the kinds whose source names another row. Every other kind is its own source.
    return kind == K::HeroSprite || kind == K::HeroStrip || kind == K::CloneSprite ||
        kind == K::CloneStrip || kind == K::Looper;
}

constexpr ResourceEntry Identified(R id, ResourceEntry row)
{
    // Identified stamps each row with its identifier. For self-sourced kinds it also sets source
    // to that identifier: a sprite row for R::X gets source X, while heroSprite(R::P) keeps P.
    row.id = id;
    if (!HasOtherSource(row.kind))
        row.source = id;
    return row;
}

// ResourceList.def is included once per table. Each time only one of its five macros turns rows
// into elements and the rest expand to nothing. RESOURCE lines land here in file order, which is
// the loading order.
const ResourceEntry kLoading[] = {
#define RESOURCE(id, member, row) Identified(R::id, row),
#define TITLE_PICTURE(id, row)
#define BONUS_PICTURE(id, row)
#define BOARD_PICTURE(id, row)
#define FINALE_PICTURE(id, row)
#include "resources/ResourceList.def"
};

// Only TITLE_PICTURE lines produce rows here, in file order. The other three tables below follow
// the same pattern with their own macro.
const ResourceEntry kTitleScreen[] = {
#define RESOURCE(id, member, row)
#define TITLE_PICTURE(id, row) Identified(R::id, row),
#define BONUS_PICTURE(id, row)
#define BOARD_PICTURE(id, row)
#define FINALE_PICTURE(id, row)
#include "resources/ResourceList.def"
};

const ResourceEntry kBonuses[] = {
#define RESOURCE(id, member, row)
#define TITLE_PICTURE(id, row)
#define BONUS_PICTURE(id, row) Identified(R::id, row),
#define BOARD_PICTURE(id, row)
#define FINALE_PICTURE(id, row)
#include "resources/ResourceList.def"
};

const ResourceEntry kBoards[] = {
#define RESOURCE(id, member, row)
#define TITLE_PICTURE(id, row)
#define BONUS_PICTURE(id, row)
#define BOARD_PICTURE(id, row) Identified(R::id, row),
#define FINALE_PICTURE(id, row)
#include "resources/ResourceList.def"
};

const ResourceEntry kFinale[] = {
#define RESOURCE(id, member, row)
#define TITLE_PICTURE(id, row)
#define BONUS_PICTURE(id, row)
#define BOARD_PICTURE(id, row)
#define FINALE_PICTURE(id, row) Identified(R::id, row),
#include "resources/ResourceList.def"
};

} // namespace

bool ResourceEntry::IsPicture() const
{
    // Only these three kinds are read from a picture file. The atlas and the hero or clone cuts,
    // which are made from a loaded picture, do not count.
    return kind == K::HeroPicture || kind == K::Sprite || kind == K::Strip;
}

const ResourceTable& ResourceTable::Loading()
{
    // The function-local static wraps the array without copying it, and its count comes from
    // dividing the array's byte size by one element's size. The language initialises it exactly
    // once, even if threads race to the first call.
    static const ResourceTable table(kLoading, sizeof kLoading / sizeof kLoading[0]);
    return table;
}

const ResourceTable& ResourceTable::TitleScreen()
{
    static const ResourceTable table(kTitleScreen, sizeof kTitleScreen / sizeof kTitleScreen[0]);
    return table;
}

const ResourceTable& ResourceTable::Bonuses()
{
    static const ResourceTable table(kBonuses, sizeof kBonuses / sizeof kBonuses[0]);
    return table;
}

const ResourceTable& ResourceTable::Boards()
{
    static const ResourceTable table(kBoards, sizeof kBoards / sizeof kBoards[0]);
    return table;
}

const ResourceTable& ResourceTable::Finale()
{
    static const ResourceTable table(kFinale, sizeof kFinale / sizeof kFinale[0]);
    return table;
}

std::array<const ResourceTable*, 5> ResourceTable::All()
{
    // Calling All builds all five tables. They come back in the order Loading, TitleScreen,
    // Bonuses, Boards, Finale.
    return {&Loading(), &TitleScreen(), &Bonuses(), &Boards(), &Finale()};
}

const ResourceEntry* ResourceTable::Find(ResourceId id) const
{
    // This is a linear scan that returns the first row with that identifier. The pointer aims into
    // a static array and stays valid for the program's lifetime.
    for (const ResourceEntry& entry : *this)
    {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

int ResourceTable::Steps() const
{
    // For example, two sprites, a hero picture and a looper built with 3 steps sum to 1 + 1 + 0 +
    // 3 = 5.
    int steps = 0;
    for (const ResourceEntry& entry : *this)
        steps += entry.steps;
    return steps;
}

std::string GeneratedFileName(const char* name, const char* extension)
{
    std::string file;
    for (const char* c = name; *c; ++c)
    {
        // Backslashes become '/', and every other character is lowered through an unsigned char
        // cast, because std::tolower requires a value representable as unsigned char. "Sounds\Zap"
        // with ".ogg" gives "sounds/zap.ogg".
        file += *c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    // The extension is appended exactly as given, without lowering.
    return file + extension;
}
