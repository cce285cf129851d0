// Frames per second of the two things every board draws most: 300 blended 64 by 64
// sprites on the 800 by 600 page, and the 40 textured spline strips of a typical board
// (girders, ladders, ropes and chains). Run it under Xvfb; it prints its figures, with
// an empty frame (clear and swap) for comparison.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "Graphics.h"
#include "Image.h"
#include "Random.h"
#include "Sprite.h"
#include "TextureSpline.h"

namespace {

constexpr int kSprites = 300;
constexpr int kSpriteSide = 64;
constexpr int kGirders = 28;
constexpr int kRopes = 12;
// Ropes and chains that are being shaken place a line every third of their width.
constexpr int kShakenRopes = 2;
// Each measurement runs for at least this long, and the rate is taken over the time that actually
// passed.
constexpr double kSecondsPerRun = 3.0;
// This is written into a fresh folder as the file that mSettingsFile names, before graphics start.
const char* const kSettings =
    "DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\nDX::ColorDepth=32\r\nDX::Fullscreen=false\r\n";

// A soft disc: every pixel blends.
Image DiscPicture(int side)
{
    Image image;
    image.MakeBlank(side, side, true);
    float r = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            float dx = x + 0.5f - r;
            float dy = y + 0.5f - r;
            // inside is 1 at the centre and falls below 0 outside the disc. For example, corner
            // pixel (0, 0) of a 64 side has dx = dy = -31.5, giving 1 - 1984.5 / 1024 ≈ -0.94, so
            // alpha 0.
            float inside = 1.0f - (dx * dx + dy * dy) / (r * r);
            unsigned char* p = image.PixelAt(x, y);
            // For a side of 64 these stay within a byte: at most 191 and 252.
            p[0] = static_cast<unsigned char>(128 + x);
            p[1] = static_cast<unsigned char>(4 * y);
            p[2] = 200;
            // Inside the disc, alpha runs from 255 at the centre down towards 60 at the rim.
            p[3] = static_cast<unsigned char>(inside > 0.0f ? 60.0f + 195.0f * inside : 0.0f);
        }
    return image;
}

std::unique_ptr<Sprite> PieceSprite(int w, int h)
{
    Image picture = DiscPicture(h);
    picture.Resize(w, h);
    auto s = std::make_unique<Sprite>();
    s->mWrappable = true;
    s->Load(&picture);
    return s;
}

// Draws frames for a few seconds and prints how many it managed per second.
void Measure(const char* what, const std::function<void()>& drawFrame)
{
    using Clock = std::chrono::steady_clock;
    int frames = 0;
    Clock::time_point start = Clock::now();
    double seconds = 0.0;
    while (seconds < kSecondsPerRun)
    {
        gAppPtr->ThreadSafety(true);
        gG.BeginRender();
        // The translation is reset every frame so that the drawing lands at page coordinates.
        gG.mTranslate = Point(0, 0);
        gG.Clear(Color(0, 0, 0, 1));
        drawFrame();
        gAppPtr->ThreadSafety(false);
        gG.Show();
        ++frames;
        // The time is read after Show, so the swap counts in each frame.
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    // For example, 540 frames in 3.0 s prints 180.0 frames/s and 5.556 ms a frame.
    std::printf("%s: %.1f frames/s (%.3f ms a frame, %d frames)\n", what, frames / seconds,
        1000.0 * seconds / frames, frames);
}

} // namespace

int main()
{
    if (!std::getenv("DISPLAY"))
    {
        std::printf("SpriteBench needs an X display: run it under xvfb-run\n");
        return 1;
    }
    // mkdtemp rewrites the XXXXXX in place, which is why this is a writable array and not a
    // literal.
    char folder[] = "/tmp/spritebench.XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    std::string settings = std::string(folder) + "/config.cfg";
    // If the file cannot be opened, nothing is written and the run goes on.
    if (FILE* f = std::fopen(settings.c_str(), "wb"))
    {
        std::fputs(kSettings, f);
        std::fclose(f);
    }
    App app;
    // The pointer stays valid because settings lives until main returns.
    app.mSettingsFile = settings.c_str();
    gG.Initialize();

    // The empty frame is the baseline that the other figures compare against.
    Measure("empty frame (clear and swap only)", [] {});

    Image disc = DiscPicture(kSpriteSide);
    Sprite sprite(&disc, Rect(0, 0, kSpriteSide, kSpriteSide));
    std::vector<Point> places;
    for (int i = 0; i < kSprites; ++i)
        places.emplace_back(float(gRand.Get(800 - kSpriteSide)), float(gRand.Get(600 - kSpriteSide)));
    Measure("300 blended 64x64 sprites", [&] {
        gG.SetColor(Color(1, 1, 1, 0.8f));
        for (Point p : places)
            sprite.Draw(p.mX, p.mY);
    });

    auto girder = PieceSprite(16, 16);
    auto rope = PieceSprite(8, 8);
    std::vector<std::unique_ptr<TextureSpline>> strips;
    for (int i = 0; i < kGirders; ++i)
    {
        auto s = std::make_unique<TextureSpline>();
        s->mStraightness = 0.9999f;
        // Girder rows are 18 px apart starting at 40, so the last one (i = 27) sits at 526. The i
        // % 5, i % 7, i % 3 and i % 4 offsets vary their ends.
        float y = 40.0f + 18.0f * i;
        s->AddPoint(20.0f + 10.0f * (i % 5), y);
        s->AddPoint(300.0f + 15.0f * (i % 7), y + 6.0f * (i % 3));
        s->AddPoint(560.0f + 8.0f * (i % 4), y);
        // Even girders pass true and odd ones false, so both settings are drawn.
        s->Generate(girder.get(), i % 2 == 0);
        strips.push_back(std::move(s));
    }
    for (int i = 0; i < kRopes; ++i)
    {
        auto s = std::make_unique<TextureSpline>();
        // Only the first kShakenRopes ropes take 1.0; the rest match the girders.
        s->mStraightness = i < kShakenRopes ? 1.0f : 0.9999f;
        // Ropes stand 60 px apart, from x = 60 to 720, each with four points from y = 20 to 520.
        float x = 60.0f + 60.0f * i;
        s->AddPoint(x, 20.0f);
        s->AddPoint(x + 25.0f, 200.0f);
        s->AddPoint(x - 20.0f, 380.0f);
        s->AddPoint(x + 10.0f, 520.0f);
        s->Generate(rope.get(), false);
        strips.push_back(std::move(s));
    }
    int vertices = 0;
    for (auto& s : strips)
        vertices += s->mVertexCount;
    std::printf("the strips hold %d vertices\n", vertices);
    Measure("40 spline strips of a board", [&] {
        gG.SetColor(Color(1, 1, 1, 1));
        for (auto& s : strips)
            s->Draw(0, 1);
    });
    Measure("both together", [&] {
        gG.SetColor(Color(1, 1, 1, 1));
        for (auto& s : strips)
            s->Draw(0, 1);
        // The sprites are drawn over the strips, so the colour is switched back to 0.8 alpha after
        // the strips' opaque white.
        gG.SetColor(Color(1, 1, 1, 0.8f));
        for (Point p : places)
            sprite.Draw(p.mX, p.mY);
    });

    gG.Destroy();
    // The settings file is removed first because rmdir only removes an empty folder.
    std::remove(settings.c_str());
    rmdir(folder);
    return 0;
}
