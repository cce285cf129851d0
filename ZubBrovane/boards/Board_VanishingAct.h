// Board_VanishingAct: board 34, "VANISHING ACT". Eyeballs float across the page in rows, one
// more every 30 updates. One that touches the hero makes him vanish: every eyeball goes blind,
// and he and the other actors show only as a faint glow that grows as an eyeball comes near;
// far from them all he cannot be seen. While hidden he pops the eyeballs he runs into. He
// comes back when he takes the last bomb or dies. Three strips of waves scroll up behind the
// level.
#pragma once

#include "core/Oscillator.h"
#include "game/Board.h"
#include "game/OldObjectManager.h"
#include "gfx/Sprite.h"

class Board_VanishingAct : public Board
{
public:
    explicit Board_VanishingAct(Game* game);
    // The eyeballs go with the board, and the throb with them if the hero is still hidden.
    ~Board_VanishingAct() override;

    // The board, the strips, a new eyeball on the beat, the eyeballs, then the touches.
    void Update() override;
    // The board's own frame: no shake, flash or white pieces; the hidden hero and the other
    // actors as a glow, the eyeballs over them.
    void Draw() override;
    // The three scrolling strips.
    void DrawBackground() override;
    // Taking the last bomb brings the hero back.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    void HideZub();
    void UnhideZub();
    // How strongly the hidden hero shows, from his distance to the nearest eyeball: half
    // within 20 px, fading to nothing at 120 px.
    static float Closeness(float distance);

    bool mZubHidden = false;
    // While hidden the actors are drawn at an opacity of 1 less this.
    float mVanish = 0.0f;
    // The board's own list; it owns them.
    OldObjectManager mEyeballs;
    // Each flip lets one eyeball in.
    Oscillator mEyeballTimer;
    Sprite mSiner;
    // The strips' offset, between -240 and 0.
    float mStripScroll = 0.0f;

    static constexpr int kEyeballEvery = 30;
    static constexpr float kHiddenVanish = 0.5f;
    static constexpr float kStarRing = 80.0f;
    // An eyeball this close hides the hero; hidden, he pops one this close.
    static constexpr float kTouchRadius = 20.0f;
    static constexpr float kPopRadius = 10.0f;
    static constexpr float kNearest = 20.0f;
    static constexpr float kFarthest = 120.0f;
    static constexpr float kNearShow = 0.5f;
    // The strips move up 10.25 to 13.25 px an update, wrapping every picture height.
    static constexpr float kStripStep = 10.25f;
    static constexpr float kStripStepRange = 3.0f;
    static constexpr float kStripHeight = 240.0f;
    static constexpr int kStripCopies = 5;

private:
    void ScrollStrips();
    void LetEyeballIn();
    void TouchHero();
    // While hidden: his return when he is gone or dying, else the pops and his glow.
    void UpdateHidden();
    void SetBlind(bool blind);
};
