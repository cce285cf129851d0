// LogoHandler: pictures each drawn at its own place on the page; set up with the maker's
// logo in the bottom-right corner.
#pragma once

#include <memory>
#include <vector>

#include "core/Geometry.h"
#include "gfx/Sprite.h"

class LogoHandler
{
public:
    // The logo's distance from the page's right and bottom edges.
    static constexpr float kMargin = 10.0f;

    struct Logo
    {
        Point mPos; // top-left corner on the page
        Sprite mSprite;
    };

    virtual ~LogoHandler() = default;

    // Adds the maker's logo unless a logo is there already.
    void Setup();
    void Draw();

    std::vector<std::unique_ptr<Logo>> mLogos;
};
