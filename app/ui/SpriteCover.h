// SpriteCover: the largest rectangle of a picture whose every pixel is wholly opaque, where
// the picture hides whatever was drawn under it. A panel or dialog offers it as its opaque
// cover (Gadget::OpaqueCover), so that gadgets wholly under it are not drawn at all.
#pragma once

#include "core/Geometry.h"

class CP_Texture;
class Sprite;

class SpriteCover
{
public:
    // In the picture's own pixels from its top-left; empty while the picture's pixels cannot
    // be read (not uploaded yet, or not a whole texture of its own), so nothing is ever
    // taken for opaque unseen. Worked out once for each picture and size.
    Rect Of(Sprite& picture);

private:
    Rect Measure(const CP_Texture& texture) const;

    const Sprite* mPicture = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    Rect mCover;
};
