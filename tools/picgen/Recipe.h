// Recipe.h: how one picture of the resource table is drawn: a painter called once per frame
// with the cairo context clipped and moved to that frame.
#pragma once

#include "resources/ResourceTable.h"

#include <cairo.h>

#include <functional>
#include <vector>

struct Frame
{
    int index;               // frame number within the picture
    int count;               // frames in the picture
    double width, height;    // size of one frame
    cairo_font_face_t* face; // the game's text face

    // Position of the frame in a looping animation, 0 up to (not including) 1.
    double Cycle() const { return count > 1 ? static_cast<double>(index) / count : 0.0; }
    // Position of the frame in a one-way animation, 0 to 1 inclusive.
    double Progress() const { return count > 1 ? static_cast<double>(index) / (count - 1) : 0.0; }
};

using Painter = std::function<void(cairo_t*, const Frame&)>;

struct Recipe
{
    ResourceId id;
    Painter paint;
};

// The recipes of each theme; together they cover every picture of the resource tables.
std::vector<Recipe> HeroRecipes();
std::vector<Recipe> PieceRecipes();
std::vector<Recipe> EffectRecipes();
std::vector<Recipe> ActorRecipes();
std::vector<Recipe> ScreenRecipes();
std::vector<Recipe> BoardRecipes();
// The boards with a twist: their backgrounds and the pictures they load themselves.
std::vector<Recipe> TwistRecipes();
// The robot boards: their halls, the search-light beam and the monitor's message.
std::vector<Recipe> RobotRecipes();
// The boards whose level moves: their backgrounds.
std::vector<Recipe> MoverBoardRecipes();
// The boards whose creatures hunt the hero: their backgrounds.
std::vector<Recipe> HunterRecipes();
// The challenge runs' menu and panel, and the mini medals.
std::vector<Recipe> ChallengeRecipes();
// The machinery boards: their backgrounds and machines.
std::vector<Recipe> MachineryRecipes();
// The saucer boards: their night skies.
std::vector<Recipe> SaucerBoardRecipes();
// The red boards: their backgrounds.
std::vector<Recipe> RedBoardRecipes();
// The cloning board: its laboratory.
std::vector<Recipe> CloneBoardRecipes();
// The water and fire boards: their backgrounds.
std::vector<Recipe> WaterBoardRecipes();
// The hologram board: its studio.
std::vector<Recipe> HologramBoardRecipes();
