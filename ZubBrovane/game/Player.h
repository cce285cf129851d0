// Player: the base of the hero and of every actor that lives on a board. Besides being an
// Object it knows the application, the board it lives on and where it is on the page.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

class Board;
class ZubBrovane;
class ZubBrovaneApp;

// The kind numbers (Object::mID) by which boards count and find their actors.
namespace ActorID {
enum : int
{
    None,
    // The hero and every copy derived from him.
    Hero,
    // Smart darts and super darts.
    Dart,
    PopDart,
    HarmlessDart,
    Torpedo,
    Freezie
};
} // namespace ActorID

class Player : public Object
{
public:
    // Takes the application from gApp; the creator sets the board.
    Player();

    // Board::HeroInPlay of the actor's board (null without one): actors fire at, hit and
    // chase only a hero in play, and ask at each use.
    ZubBrovane* HeroInPlay() const;
    // Whether the ellipse of `radii` around the actor overlaps the hero's body: an ellipse of
    // `body` around his position, 11 by 22 px unless the actor sees him otherwise.
    bool Touches(const ZubBrovane& hero, Point radii, Point body = HeroBody()) const;

    ZubBrovaneApp* mApp;
    Board* mBoard = nullptr;
    // Page pixels, y downwards.
    Point mPos;

    static constexpr float kHeroBodyX = 11.0f;
    static constexpr float kHeroBodyY = 22.0f;
    // The hero's body as the actors see him: the radii of an ellipse around his position.
    static Point HeroBody() { return Point(kHeroBodyX, kHeroBodyY); }
};
