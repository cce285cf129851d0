// BackgroundFan: the big fan that turns behind the level of the windy boards. Its picture has
// its hub 17 px below its middle, and the fan turns about that hub.
#pragma once

class Sprite;

class BackgroundFan
{
public:
    // Turns by `degrees` each update.
    explicit BackgroundFan(float turn, float angle = 0.0f) : mTurn(turn), mAngle(angle) {}

    void Update() { mAngle += mTurn; }
    void Draw(Sprite& picture) const;

    float mTurn;
    // Degrees; grows without wrapping.
    float mAngle;

    // Where the hub stands on the page, and how far above it the picture's middle lies.
    static constexpr float kHubX = 401.0f;
    static constexpr float kHubY = 262.0f;
    static constexpr float kHubRise = 17.0f;
};
