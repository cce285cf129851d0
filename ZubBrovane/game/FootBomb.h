// FootBomb: the invisible walker that carries a torpedo's bomb. A clone that moves at nearly
// the hero's pace every update, wanders the girders and ladders without ever stopping to look
// around, never shoots and makes no footsteps; its torpedo moves the bomb with it.
#pragma once

#include "game/ZubClone.h"

class FootBomb : public ZubClone
{
public:
    // A walker goes with its taken bomb: that is no hero lost, and the board keeps its
    // flawless bonus.
    FootBomb();

    // The hero's update in every update.
    void Update() override;
    // Invisible: the torpedo draws the bomb on its feet.
    void Draw() override {}
    // It passes its own bomb all the time and remembers none.
    void PassoverBomb(GameObject*) override {}
    // The clone's steering without the stops to look around.
    void GetControls() override;

    static constexpr float kSpeed = 0.95f;
};
