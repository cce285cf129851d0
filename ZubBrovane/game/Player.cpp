// Player: the actor base's construction and what every actor asks about the hero.
#include "game/Player.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

Player::Player() : mApp(gApp) {}

ZubBrovane* Player::HeroInPlay() const
{
    return mBoard ? mBoard->HeroInPlay() : nullptr;
}

bool Player::Touches(const ZubBrovane& hero, Point radii, Point body) const
{
    return gMath.EllipseIntersect(hero.mPos, body, mPos, radii);
}
