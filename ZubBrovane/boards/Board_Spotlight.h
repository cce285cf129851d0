// Board_Spotlight: board 19, "SPOTLIGHT". The whole board is dark but for a pool of light
// around the hero (around his ship while he rides it) and a smaller light thrown ahead of each
// smart dart. One dart at a time comes, from further off the page than on other boards. The
// dark is a few page rectangles filled over everything; where a dart's light overlaps the
// hero's, the two lights are merged into one picture for that frame.
#pragma once

#include "actors/DartSpawner.h"
#include "boards/SpotlightLayout.h"
#include "game/Board.h"
#include "gfx/FXImage.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteStrip.h"

class Board_Spotlight : public Board
{
public:
    explicit Board_Spotlight(Game* game);

    // The board's update, then the dart.
    void Update() override;
    // Over everything of the board: the lights, then the dark around them.
    void DrawOverlay() override;
    const char* Name() override;

    // The hero, his ship or nothing, and the darts, as the dark is laid out from them.
    SpotlightScene Scene();

    // The lights are black pictures whose alpha is the dark: clear where it is lit. They are
    // drawn tinted black; their images keep the alpha inverted, the light, for merging.
    Sprite mHeroLight;
    // A dart's light for each heading: up, right, down and left.
    SpriteStrip mDartLights;
    FXImage mHeroLightImage;
    FXImage mDartLightImage;
    // The first dart after 400 updates, each later one 200 to 599 after the last has gone.
    DartSpawner mDarts{kFirstDart, kDartDelay, kDartDelayRange};
    // The merged picture of the frame, made anew while a dart's light overlaps the hero's.
    Sprite mMergedLight;
    FXImage mMergeImage;

    static constexpr int kFirstDart = 400;
    static constexpr int kDartDelay = 200;
    static constexpr int kDartDelayRange = 400;
    static constexpr int kDartLightFrames = 4;
    // A dart starts this much further out than its usual 30 px off the page, so that its light
    // comes on before it.
    static constexpr float kDartFarther = 100.0f;

private:
    void SendDart();
    void DrawMerged(const SpotlightLayout& layout);
};
