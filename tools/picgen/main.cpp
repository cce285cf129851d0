// picgen: draws every picture of the game's resource tables with cairo and writes them as PNG
// files under the resource folder, the same bytes on every run. With "--sheet FILE" it also
// writes a contact sheet of all pictures for review.
#include "ContactSheet.h"
#include "Recipe.h"
#include "io/Files.h"
#include "resources/ResourceTable.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<ResourceId, Painter> CollectRecipes()
{
    std::map<ResourceId, Painter> painters;
    // The themes are merged in this fixed order, and when two recipes share an id, the one from
    // the later theme replaces the earlier one without any warning.
    for (auto theme : {HeroRecipes, PieceRecipes, EffectRecipes, ActorRecipes, ScreenRecipes,
                       BoardRecipes, TwistRecipes, RobotRecipes, MoverBoardRecipes,
                       ChallengeRecipes, HunterRecipes, MachineryRecipes, SaucerBoardRecipes,
                       RedBoardRecipes, CloneBoardRecipes, WaterBoardRecipes, HologramBoardRecipes})
    {
        for (Recipe& recipe : theme())
            painters[recipe.id] = recipe.paint;
    }
    return painters;
}

// Lays all frames of a picture side by side on one ARGB surface, with frame i starting at x = i *
// width. A 32 by 32 entry with 4 frames gives a 128 by 32 surface, and frame 2 is drawn from x =
// 64. The caller owns the returned surface and must destroy it.
cairo_surface_t* Render(const ResourceEntry& entry, const Painter& paint, cairo_font_face_t* face)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width * entry.frames, entry.height);
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < entry.frames; ++i)
    {
        // Saving before the translate and clip and restoring afterwards stops each frame's offset
        // and clip from piling onto the next frame.
        cairo_save(cr);
        cairo_translate(cr, i * entry.width, 0);
        cairo_rectangle(cr, 0, 0, entry.width, entry.height);
        // The clip stops a painter that draws past its frame size from spilling into the
        // neighbouring frame.
        cairo_clip(cr);
        paint(cr,
              Frame{i, entry.frames, static_cast<double>(entry.width),
                    static_cast<double>(entry.height), face});
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return surface;
}

// Write callback for cairo's PNG stream. Each chunk it receives is appended to the byte vector
// passed as the closure, so the whole file ends up in memory. It always reports success.
cairo_status_t AppendBytes(void* bytes, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(bytes);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Saved through the game's own writer, so a picture is never half written.
bool WritePng(cairo_surface_t* surface, const std::string& path)
{
    // Encoding into memory first means a failed encode returns before any directory or file is
    // touched.
    std::vector<unsigned char> bytes;
    if (cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
    {
        std::fprintf(stderr, "picgen: cannot encode %s\n", path.c_str());
        return false;
    }
    MakeDirectory(path.c_str());
    return WriteWholeFile(path.c_str(), bytes.data(), bytes.size());
}

// Owns the FreeType library, the face loaded from the font file and the cairo face built on it.
// The destructor frees whichever of them exist, in reverse order of creation, so a failed Open
// leaves nothing behind.
struct Face
{
    FT_Library library = nullptr;
    FT_Face ft = nullptr;
    cairo_font_face_t* cairo = nullptr;

    // Returns false if FreeType cannot start or the file cannot be loaded as face index 0. In that
    // case no cairo face is made.
    bool Open(const char* file)
    {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file, 0, &ft) != 0)
            return false;
        cairo = cairo_ft_font_face_create_for_ft_face(ft, 0);
        return true;
    }
    ~Face()
    {
        if (cairo)
            cairo_font_face_destroy(cairo);
        if (ft)
            FT_Done_Face(ft);
        if (library)
            FT_Done_FreeType(library);
    }
};

// Renders every picture entry of every resource table with its recipe and writes it as root /
// generated name ".png". Returns 1 at the first missing recipe, failed write or failed sheet,
// leaving any pictures already written in place. Returns 0 when everything succeeds.
int Generate(const std::filesystem::path& root, const char* sheetFile)
{
    Face face;
    if (!face.Open(ZUB_FONT_FACE))
    {
        std::fprintf(stderr, "picgen: cannot open the font face %s\n", ZUB_FONT_FACE);
        return 1;
    }
    std::map<ResourceId, Painter> painters = CollectRecipes();
    ContactSheet sheet;
    for (const ResourceTable* table : ResourceTable::All())
    {
        for (const ResourceEntry& entry : *table)
        {
            if (!entry.IsPicture())
                continue;
            auto painter = painters.find(entry.id);
            if (painter == painters.end())
            {
                std::fprintf(stderr, "picgen: no recipe for %s\n", entry.name);
                return 1;
            }
            cairo_surface_t* surface = Render(entry, painter->second, face.cairo);
            bool written =
                WritePng(surface, (root / GeneratedFileName(entry.name, ".png")).string());
            // Sheet.Add runs before the surface is destroyed just below.
            if (sheetFile)
                sheet.Add(GeneratedFileName(entry.name, ""), surface);
            // The surface is destroyed before the write result is checked, so a failed write still
            // releases it.
            cairo_surface_destroy(surface);
            if (!written)
                return 1;
        }
    }
    // The sheet is written only after every picture has succeeded, and it uses the same cairo font
    // face.
    if (sheetFile && !sheet.Write(sheetFile, face.cairo))
        return 1;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Accepts exactly "picgen DIR" or "picgen DIR --sheet FILE". Any other shape, such as
    // "--sheet" with no file, prints the usage and exits with 2, which stays distinct from the 1
    // that Generate returns on failure.
    bool withSheet = argc == 4 && std::strcmp(argv[2], "--sheet") == 0;
    if (argc != 2 && !withSheet)
    {
        std::fprintf(stderr, "usage: picgen RESOURCE_DIR [--sheet SHEET.png]\n");
        return 2;
    }
    return Generate(argv[1], withSheet ? argv[3] : nullptr);
}
