// Player: the actor base's construction.
#include "game/Player.h"

#include "ZubBrovaneApp.h"

Player::Player() : mApp(gApp) {}
