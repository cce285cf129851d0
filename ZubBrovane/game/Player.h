// Player: the base of the hero and of every actor that lives on a board. Besides being an
// Object it knows the application, the board it lives on and where it is on the page.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

class Board;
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
    Torpedo
};
} // namespace ActorID

class Player : public Object
{
public:
    // Takes the application from gApp; the creator sets the board.
    Player();

    ZubBrovaneApp* mApp;
    Board* mBoard = nullptr;
    // Page pixels, y downwards.
    Point mPos;
};
