// ContactSheet.cpp: lays the pictures out in rows on a checkered backdrop, each scaled down to
// fit its cell when needed and labelled with its file name.
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>

namespace {
// The sheet is a fixed 2048 px wide and grows downward; a row wraps once the next cell would cross
// the right margin of kGap.
constexpr int kSheetWidth = 2048;
constexpr int kMaxCellWidth = 1000; // long strips are scaled down to this
constexpr int kMaxCellHeight = 200;
constexpr int kGap = 10;
constexpr int kLabelHeight = 14;
constexpr int kChecker = 8;

struct Placement
{
    double x, y, scale;
};

// Never enlarges, only shrinks to fit a 1000 by 200 cell: a 2000 by 100 strip gives min(1, 0.5, 2)
// = 0.5 and is drawn 1000 by 50.
double CellScale(cairo_surface_t* picture)
{
    double w = cairo_image_surface_get_width(picture);
    double h = cairo_image_surface_get_height(picture);
    return std::min({1.0, kMaxCellWidth / w, kMaxCellHeight / h});
}

void Backdrop(cairo_t* cr, double x, double y, double w, double h)
{
    // The clip trims the last row and column of checks to the cell's edge; save and restore keep
    // it from clipping later tiles.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int row = 0; row * kChecker < h; ++row)
    {
        for (int col = 0; col * kChecker < w; ++col)
        {
            double shade = (row + col) % 2 ? 0.30 : 0.38;
            cairo_set_source_rgb(cr, shade, shade, shade + 0.04);
            cairo_rectangle(cr, x + col * kChecker, y + row * kChecker, kChecker, kChecker);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}
} // namespace

ContactSheet::~ContactSheet()
{
    // Releases the reference each tile took in Add.
    for (Tile& tile : mTiles)
        cairo_surface_destroy(tile.picture);
}

void ContactSheet::Add(const std::string& name, cairo_surface_t* picture)
{
    // Takes its own reference, so the caller may destroy its surface after adding it.
    mTiles.push_back({name, cairo_surface_reference(picture)});
}

bool ContactSheet::Write(const char* file, cairo_font_face_t* face) const
{
    // A first pass lays out every tile and sizes the sheet, then a second pass paints them in the
    // same order, so places[i] matches mTiles[i].
    std::vector<Placement> places;
    double x = kGap, y = kGap, rowHeight = 0;
    for (const Tile& tile : mTiles)
    {
        double scale = CellScale(tile.picture);
        // A cell is at least 120 px wide in the row even when the scaled picture is narrower.
        double w = std::max(cairo_image_surface_get_width(tile.picture) * scale, 120.0);
        double h = cairo_image_surface_get_height(tile.picture) * scale + kLabelHeight;
        if (x + w > kSheetWidth - kGap)
        {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y, scale});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // With no tiles this is 10 + 0 + 10, a 20 px high blank sheet.
    int height = static_cast<int>(y + rowHeight + kGap);
    // The sheet has no alpha, so the checkered backdrop under each tile is what shows through the
    // picture's transparent parts.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
    cairo_paint(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, 11);
    for (size_t i = 0; i < mTiles.size(); ++i)
    {
        const Tile& tile = mTiles[i];
        const Placement& place = places[i];
        double w = cairo_image_surface_get_width(tile.picture) * place.scale;
        double h = cairo_image_surface_get_height(tile.picture) * place.scale;
        Backdrop(cr, place.x, place.y, w, h);
        cairo_save(cr);
        cairo_translate(cr, place.x, place.y);
        cairo_scale(cr, place.scale, place.scale);
        cairo_set_source_surface(cr, tile.picture, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.6);
        // The label's baseline sits 3 px above the bottom of the 14 px strip under the scaled
        // picture.
        cairo_move_to(cr, place.x, place.y + h + kLabelHeight - 3);
        cairo_show_text(cr, tile.name.c_str());
    }
    cairo_destroy(cr);
    // The status is read only after cr is destroyed; on failure a message goes to stderr and false
    // is returned.
    bool ok = cairo_surface_write_to_png(sheet, file) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!ok)
        std::fprintf(stderr, "picgen: cannot write the contact sheet %s\n", file);
    return ok;
}
