// ResultArt: the result screens' picture lookups and outlined numbers.
#include "screens/ResultArt.h"

#include "core/Color.h"
#include "gfx/FXImage.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteStrip.h"

namespace {

// Each rim is this wide, with a hard edge.
constexpr int kRimWidth = 6;
constexpr float kRimSoftness = 0.01f;
const Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

} // namespace

namespace ResultArt {

const char* PictureName(ResourceId id)
{
    return ResourceTable::Finale().Find(id)->name;
}

void LoadContinueButton(Sprite& panel, SpriteStrip& frames)
{
    panel.Load(PictureName(ResourceId::ContinuePanel));
    const ResourceEntry& button = *ResourceTable::Finale().Find(ResourceId::ContinueButton);
    frames.Load(button.name, button.frames);
}

String ScoreText(int score)
{
    return Sprintf("%.7d", score);
}

// The digits are blackened and rimmed, then stamped over in white.
void MakeOutlinedText(Sprite& sprite, const String& text, Font& font, int margin, int rims)
{
    FXImage image;
    image.MakeTextImage(text, font, margin, true);
    image.Fill(kBlack, false);
    for (int rim = 0; rim < rims; ++rim)
        image.Outline(kBlack, kRimWidth, kRimSoftness, false);
    image.StampText(text, font, margin, margin, kWhite);
    sprite.Load(&image);
}

} // namespace ResultArt
