// Frame times of what every board draws. The figure that counts is the typical board:
// its background picture, the 40 textured spline strips of its girders, ropes and
// chains (ropes hang straight except the two being shaken), its ladder tiles, bombs,
// hero, actors, effects and score line, which must stay far inside a 10 ms frame. Two
// stress figures go beyond any board: 300 blended 64 by 64 sprites on the 800 by 600
// page (two and a half pages of blending), and the 40 strips with every rope bent
// along its whole length. An empty frame (clear and swap) is shown for comparison.
// Run it under Xvfb; name scenarios on the command line (empty, sprites, strips, both,
// board) to run only those. Besides the wall-clock time it prints the processor time
// of a frame, all threads together and the drawing thread alone, which stay
// meaningful on a busy machine.
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "gfx/Texture.h"
#include "gfx/TextureSpline.h"
#include "shell/App.h"

namespace {

constexpr int kStressSprites = 300;
constexpr int kStressSide = 64;
constexpr int kGirders = 28;
constexpr int kRopes = 12;
// Ropes and chains that are being shaken place a line every third of their width.
constexpr int kShakenRopes = 2;
constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
constexpr double kSecondsPerRun = 3.0;
constexpr double kFrameBudgetMs = 10.0;
const char* const kSettings =
    "DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\nDX::ColorDepth=32\r\nDX::Fullscreen=false\r\n";

// What a board in play draws besides its background and strips.
constexpr int kLadders = 4;
constexpr int kLadderTiles = 14;
constexpr int kBombs = 12;
constexpr int kActors = 9;
constexpr int kEffects = 30;
constexpr int kGlyphs = 40;

double CpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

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
            float inside = 1.0f - (dx * dx + dy * dy) / (r * r);
            unsigned char* p = image.PixelAt(x, y);
            p[0] = static_cast<unsigned char>(128 + x);
            p[1] = static_cast<unsigned char>(4 * y);
            p[2] = 200;
            p[3] = static_cast<unsigned char>(inside > 0.0f ? 60.0f + 195.0f * inside : 0.0f);
        }
    return image;
}

// An opaque picture of the whole page, as a board's background is.
Image BackgroundPicture()
{
    Image image;
    image.MakeBlank(Graphics::kPageWidth, Graphics::kPageHeight, true);
    for (int y = 0; y < Graphics::kPageHeight; ++y)
        for (int x = 0; x < Graphics::kPageWidth; ++x)
        {
            unsigned char* p = image.PixelAt(x, y);
            p[0] = static_cast<unsigned char>(x / 4);
            p[1] = static_cast<unsigned char>(y / 3);
            p[2] = static_cast<unsigned char>((x ^ y) & 63);
            p[3] = 255;
        }
    return image;
}

std::unique_ptr<Sprite> DiscSprite(int w, int h, bool wrappable)
{
    Image picture = DiscPicture(h);
    picture.Resize(w, h);
    auto s = std::make_unique<Sprite>();
    s->mWrappable = wrappable;
    s->Load(&picture);
    return s;
}

struct Placed
{
    Sprite* mSprite;
    Point mAt;
};

// A rope hanging from x0 between the heights y0 and y1, shaken like the rope the hero
// holds: straight above the hold, then a growing wave every 40 pixels.
void ShakenRope(TextureSpline& s, float x0, float y0, float y1)
{
    constexpr float kHoldBelowTop = 120.0f;
    constexpr float kWaveStep = 40.0f;
    constexpr float kGrowth = 1.05f;
    float amount = 10.0f;
    float hold = y0 + kHoldBelowTop;
    s.AddPoint(x0, y0);
    for (float y = y0 + kWaveStep; y < hold - 20.0f; y += kWaveStep)
        s.AddPoint(x0, y);
    for (float y = hold; y < y1 - 39.0f; y += kWaveStep)
    {
        s.AddPoint(x0 + amount * std::sin(2.0f * (y - hold) * kRadiansPerDegree), y);
        amount *= kGrowth;
    }
    float end = y1 - std::fabs(2.0f * amount);
    s.AddPoint(x0 + amount * std::sin((end - hold) * kRadiansPerDegree), end);
}

// The girders, ladders, ropes and chains of a board as textured strips: smooth and
// straight girders, and ropes that either hang straight down, as ropes and chains do
// in play, or are bent along their whole length (a stress figure: no board bends them
// so, and each then needs a line every third of its width).
class BoardStrips
{
public:
    explicit BoardStrips(bool bentRopes)
        : mGirder(DiscSprite(16, 16, true)), mRope(DiscSprite(8, 8, true))
    {
        AddGirders();
        AddRopes(bentRopes);
    }

    static float RopeX(int i) { return 60.0f + 60.0f * i; }

    int Vertices() const
    {
        int n = 0;
        for (auto& s : mStrips)
            n += s->mVertexCount;
        return n;
    }

    void Draw(const std::function<void(int)>& afterStrip = nullptr) const
    {
        for (size_t i = 0; i < mStrips.size(); ++i)
        {
            mStrips[i]->Draw(0, 1);
            if (afterStrip)
                afterStrip(int(i));
        }
    }

private:
    static constexpr float kPieceStraightness = 0.9999f;
    static constexpr float kShakenStraightness = 1.0f;
    static constexpr float kRopeTop = 20.0f;
    static constexpr float kRopeBottom = 520.0f;

    void AddGirders()
    {
        for (int i = 0; i < kGirders; ++i)
        {
            auto s = std::make_unique<TextureSpline>();
            s->mStraightness = kPieceStraightness;
            float y = 40.0f + 18.0f * i;
            s->AddPoint(20.0f + 10.0f * (i % 5), y);
            s->AddPoint(300.0f + 15.0f * (i % 7), y + 6.0f * (i % 3));
            s->AddPoint(560.0f + 8.0f * (i % 4), y);
            s->Generate(mGirder.get(), i % 2 == 0);
            mStrips.push_back(std::move(s));
        }
    }

    void AddRopes(bool bentRopes)
    {
        for (int i = 0; i < kRopes; ++i)
        {
            auto s = std::make_unique<TextureSpline>();
            bool shaken = i < kShakenRopes;
            s->mStraightness = shaken ? kShakenStraightness : kPieceStraightness;
            float x = RopeX(i);
            if (bentRopes)
            {
                s->AddPoint(x, kRopeTop);
                s->AddPoint(x + 25.0f, 200.0f);
                s->AddPoint(x - 20.0f, 380.0f);
                s->AddPoint(x + 10.0f, kRopeBottom);
            }
            else if (shaken)
            {
                ShakenRope(*s, x, kRopeTop, kRopeBottom);
            }
            else
            {
                s->AddPoint(x, kRopeTop);
                s->AddPoint(x, kRopeBottom);
            }
            s->Generate(mRope.get(), !bentRopes && !shaken);
            mStrips.push_back(std::move(s));
        }
    }

    std::unique_ptr<Sprite> mGirder;
    std::unique_ptr<Sprite> mRope;
    std::vector<std::unique_ptr<TextureSpline>> mStrips;
};

// A board in play, drawn in the order the game draws it: background, the pieces in
// level order (girders with a ladder of tiles after every seventh, ropes each with its
// cap), bombs, the hero and the actors, effects and the score line. Its pictures are
// as many textures as the game's (one per bomb frame, per actor and per kind of
// effect, one for the font), so the drawing changes texture about as often as a
// board does.
class TypicalBoard
{
public:
    TypicalBoard() : mCap(DiscSprite(16, 16, false)), mTile(DiscSprite(32, 16, false))
    {
        Image background = BackgroundPicture();
        mBackground = std::make_unique<Sprite>();
        mBackground->Load(&background);
        Image font = DiscPicture(kGlyphHeight);
        font.Resize(kGlyphWidth * kDigits, kGlyphHeight);
        mFont = std::make_unique<Texture>(&font);
        for (int d = 0; d < kDigits; ++d)
            mGlyphs.push_back(std::make_unique<Sprite>(
                mFont.get(), Rect(float(kGlyphWidth * d), 0, kGlyphWidth, kGlyphHeight)));
        for (int i = 0; i < kBombFrames; ++i)
            mBombFrames.push_back(DiscSprite(32, 32, false));
        for (int i = 0; i < kActors; ++i)
            mActorPictures.push_back(DiscSprite(64, 64, false));
        for (int i = 0; i < kEffectKinds; ++i)
            mEffectPictures.push_back(DiscSprite(16, 16, false));
        for (int i = 0; i < kBombs; ++i)
            Scatter(mBombFrames[i % kBombFrames].get(), 0.0f, mThings);
        for (int i = 0; i < kActors; ++i)
            Scatter(mActorPictures[i].get(), kMovingFraction, mThings);
        for (int i = 0; i < kEffects; ++i)
            Scatter(mEffectPictures[i % kEffectKinds].get(), kMovingFraction, mEffects);
        for (int i = 0; i < kGlyphs; ++i)
            mScoreLine.push_back(
                {mGlyphs[(7 * i) % kDigits].get(), Point(20.0f + 18.0f * i, 560.0f)});
    }

    void Draw() const
    {
        gG.SetColor(Color(1, 1, 1, 1));
        mBackground->Draw(0.0f, 0.0f);
        int ladders = 0;
        mStrips.Draw([&](int i) {
            if (i >= kGirders)
                mCap->Center(BoardStrips::RopeX(i - kGirders), 12.0f);
            else if (i % kGirdersPerLadder == 0 && ladders < kLadders)
                DrawLadder(ladders++);
        });
        DrawAll(mThings);
        gG.SetColor(Color(1, 1, 1, 0.7f));
        DrawAll(mEffects);
        gG.SetColor(Color(1, 1, 1, 1));
        DrawAll(mScoreLine);
    }

    int Sprites() const
    {
        return 1 + kRopes + kLadders * kLadderTiles +
            int(mThings.size() + mEffects.size() + mScoreLine.size());
    }

    int Textures() const { return kSingleTextures + kBombFrames + kActors + kEffectKinds; }

    int Vertices() const { return mStrips.Vertices(); }

private:
    // The background, the rope cap, the ladder tile and the font.
    static constexpr int kSingleTextures = 4;
    static constexpr int kBombFrames = 4;
    static constexpr int kEffectKinds = 3;
    static constexpr int kGirdersPerLadder = 7;
    static constexpr int kDigits = 10;
    static constexpr int kGlyphWidth = 16;
    static constexpr int kGlyphHeight = 20;
    // Things that move stand between pixels, and are drawn filtered.
    static constexpr float kMovingFraction = 0.37f;

    static void Scatter(Sprite* s, float fraction, std::vector<Placed>& into)
    {
        into.push_back({s,
                        Point(float(gRand.Get(Graphics::kPageWidth - s->mWidth)) + fraction,
                              float(gRand.Get(Graphics::kPageHeight - s->mHeight)) + fraction)});
    }

    static void DrawAll(const std::vector<Placed>& list)
    {
        for (const Placed& p : list)
            p.mSprite->Draw(p.mAt.mX, p.mAt.mY);
    }

    void DrawLadder(int i) const
    {
        for (int k = 0; k < kLadderTiles; ++k)
            mTile->Draw(100.0f + 180.0f * i, 60.0f + 16.0f * k);
    }

    BoardStrips mStrips{false};
    std::unique_ptr<Sprite> mBackground;
    std::unique_ptr<Sprite> mCap;
    std::unique_ptr<Sprite> mTile;
    std::unique_ptr<Texture> mFont;
    std::vector<std::unique_ptr<Sprite>> mGlyphs;
    std::vector<std::unique_ptr<Sprite>> mBombFrames;
    std::vector<std::unique_ptr<Sprite>> mActorPictures;
    std::vector<std::unique_ptr<Sprite>> mEffectPictures;
    std::vector<Placed> mThings;
    std::vector<Placed> mEffects;
    std::vector<Placed> mScoreLine;
};

// Draws frames for a few seconds and prints how long one took.
double Measure(const char* what, const std::function<void()>& drawFrame)
{
    using Clock = std::chrono::steady_clock;
    int frames = 0;
    Clock::time_point start = Clock::now();
    double cpuStart = CpuSeconds(RUSAGE_SELF);
    double mainStart = CpuSeconds(RUSAGE_THREAD);
    double seconds = 0.0;
    while (seconds < kSecondsPerRun)
    {
        gAppPtr->ThreadSafety(true);
        gG.BeginRender();
        gG.mTranslate = Point(0, 0);
        gG.Clear(Color(0, 0, 0, 1));
        drawFrame();
        gAppPtr->ThreadSafety(false);
        gG.Show();
        ++frames;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    double ms = 1000.0 * seconds / frames;
    double cpuMs = 1000.0 * (CpuSeconds(RUSAGE_SELF) - cpuStart) / frames;
    double mainMs = 1000.0 * (CpuSeconds(RUSAGE_THREAD) - mainStart) / frames;
    std::printf("%s: %.1f frames/s, %.3f ms a frame (processor %.3f ms, drawing thread %.3f ms; %d "
                "frames)\n",
                what, frames / seconds, ms, cpuMs, mainMs, frames);
    return ms;
}

bool Wanted(int argc, char** argv, const char* name)
{
    if (argc < 2)
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

// The stress figures: blended sprites, bent strips, and both together.
void MeasureStress(int argc, char** argv)
{
    Image disc = DiscPicture(kStressSide);
    Sprite sprite(&disc, Rect(0, 0, kStressSide, kStressSide));
    std::vector<Point> places;
    for (int i = 0; i < kStressSprites; ++i)
        places.emplace_back(float(gRand.Get(Graphics::kPageWidth - kStressSide)),
                            float(gRand.Get(Graphics::kPageHeight - kStressSide)));
    auto drawSprites = [&] {
        gG.SetColor(Color(1, 1, 1, 0.8f));
        for (Point p : places)
            sprite.Draw(p.mX, p.mY);
    };
    if (Wanted(argc, argv, "sprites"))
        Measure("stress: 300 blended 64x64 sprites", drawSprites);

    BoardStrips strips(true);
    auto drawStrips = [&] {
        gG.SetColor(Color(1, 1, 1, 1));
        strips.Draw();
    };
    if (Wanted(argc, argv, "strips"))
    {
        std::printf("the 40 strips with bent ropes hold %d vertices\n", strips.Vertices());
        Measure("stress: 40 spline strips, all ropes bent", drawStrips);
    }
    if (Wanted(argc, argv, "both"))
        Measure("stress: the 40 strips and the 300 sprites", [&] {
            drawStrips();
            drawSprites();
        });
}

// The figure that counts, also as a share of the frame budget.
void MeasureTypicalBoard()
{
    TypicalBoard board;
    std::printf(
        "typical board: background, 40 strips (%d vertices) and %d sprites from %d textures\n",
        board.Vertices(), board.Sprites(), board.Textures());
    double ms = Measure("typical board", [&] { board.Draw(); });
    std::printf("TYPICAL BOARD: %.3f ms a frame, %.0f%% of the %.0f ms frame budget\n", ms,
                100.0 * ms / kFrameBudgetMs, kFrameBudgetMs);
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY"))
    {
        std::printf("SpriteBench needs an X display: run it under xvfb-run\n");
        return 1;
    }
    char folder[] = "/tmp/spritebench.XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    std::string settings = std::string(folder) + "/config.cfg";
    if (FILE* f = std::fopen(settings.c_str(), "wb"))
    {
        std::fputs(kSettings, f);
        std::fclose(f);
    }
    App app;
    app.mSettingsFile = settings.c_str();
    gG.Initialize();
    if (Wanted(argc, argv, "empty"))
        Measure("empty frame (clear and swap only)", [] {});
    MeasureStress(argc, argv);
    if (Wanted(argc, argv, "board"))
        MeasureTypicalBoard();
    gG.Destroy();
    std::remove(settings.c_str());
    rmdir(folder);
    return 0;
}
