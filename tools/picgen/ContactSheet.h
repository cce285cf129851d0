// ContactSheet.h: one review picture showing every generated picture with its name.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

class ContactSheet
{
public:
    ContactSheet() = default;
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;
    ~ContactSheet();

    void Add(const std::string& name, cairo_surface_t* picture); // keeps its own reference
    bool Write(const char* file, cairo_font_face_t* face) const;

private:
    struct Tile
    {
        std::string name;
        cairo_surface_t* picture;
    };
    std::vector<Tile> mTiles;
};
