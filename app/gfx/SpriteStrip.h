// SpriteStrip: a row (or column) of equal frames cut from one picture, each a Sprite with
// a texture of its own; animations and button states. SpriteDynamic and
// SpriteStripDynamic load themselves on first use and unload after a quiet time.
#pragma once

#include <memory>

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/String.h"
#include "gfx/Sprite.h"

class Image;

class SpriteStrip
{
public:
    SpriteStrip() = default;
    SpriteStrip(const SpriteStrip&) = delete;
    SpriteStrip& operator=(const SpriteStrip&) = delete;
    // Derived strips are deleted through this class.
    virtual ~SpriteStrip();

    // Called before the frames are indexed, so that a subclass can load on demand.
    virtual void Reference() {}

    // Frames side by side (Load) or stacked top to bottom (LoadV). While the application
    // is quitting the old frames stay.
    void Load(String name, int n);
    void Load(String name, String mask, int n);
    void LoadV(String name, int n);
    void LoadV(String name, String mask, int n);
    // The given picture is cut; it is neither loaded nor freed.
    void Load(Image* image, int n);
    void LoadV(Image* image, int n);
    void Clean();
    void CanSharpen(bool on);
    // Frame i, or null when the strip has no such frame (its picture failed to load).
    Sprite* Frame(int i) { return i >= 0 && i < mCount ? &mSprite[i] : nullptr; }

    // Frame i is mSprite[i], 0 <= i < mCount.
    std::unique_ptr<Sprite[]> mSprite;
    int mCount = 0;
    bool mWrappable = false;
    bool mBorder = false;

private:
    void LoadNamed(String name, const char* mask, int n, bool vertical);
    void Cut(Image* image, int n, bool vertical);
};

// One sprite that loads at its first draw and unloads after mHoldSeconds of not being
// drawn.
class SpriteDynamic : public Sprite, public Object
{
public:
    static constexpr int kDefaultHoldSeconds = 5;

    SpriteDynamic() = default;
    ~SpriteDynamic() override;

    // Records what to load; nothing is loaded until the first draw.
    void Load(String name, String mask);
    using Sprite::Draw;
    void Reference() override;
    void Update() override;

    String mName;
    String mMaskName;
    int mCountdown = 0;
    int mHoldSeconds = kDefaultHoldSeconds;
};

// A strip that cuts its frames when first referenced and destroys them after
// mHoldSeconds of not being referenced.
class SpriteStripDynamic : public SpriteStrip, public Object
{
public:
    static constexpr int kDefaultHoldSeconds = 5;

    SpriteStripDynamic() = default;
    ~SpriteStripDynamic() override;

    // Record what to load; nothing is loaded until the first reference.
    void Load(String name, String mask, int n);
    void Load(String name, int n);
    void LoadV(String name, String mask, int n);
    void LoadV(String name, int n);
    void Reference() override;
    void Update() override;

    String mName;
    String mMaskName;
    int mCountdown = 0;
    int mFrames = 0;
    bool mVertical = false;
    int mHoldSeconds = kDefaultHoldSeconds;

private:
    void Record(String name, String mask, int n, bool vertical);
};
