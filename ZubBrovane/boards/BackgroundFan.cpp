// BackgroundFan: the turn about the hub.
#include "boards/BackgroundFan.h"

#include "core/Matrix.h"
#include "gfx/Sprite.h"

void BackgroundFan::Draw(Sprite& picture) const
{
    Matrix m;
    m.Translate(0.0f, -kHubRise, 0.0f);
    m.RotateZ(mAngle);
    m.Translate(kHubX, kHubY, 0.0f);
    picture.Draw(m);
}
