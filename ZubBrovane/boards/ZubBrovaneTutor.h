// ZubBrovaneTutor: the hero of the self-playing tutorial. He is the ordinary hero in every
// way but one: his controls come from the tutorial's demonstration, not from the player.
#pragma once

#include "game/ZubBrovane.h"

class Board_Tutorial;

class ZubBrovaneTutor : public ZubBrovane
{
public:
    // Lives on the tutorial board, which steers him.
    explicit ZubBrovaneTutor(Board_Tutorial* board);

    // The controls of the demonstration's current step, whether he is alive or not.
    void GetControls() override;
};
