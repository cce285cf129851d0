// ScreenPictures.cpp: the title, menus, dialogs, buttons and the in-game panel. Buttons come
// as three frames (normal, under the mouse, pressed); placements follow the screens that draw
// them, so the texts and boxes the screens add land on the right parts of the pictures.
#include "HeroFigure.h"
#include "HeroPoses.h"
#include "Paint.h"
#include "Recipe.h"
#include "ScreenParts.h"

#include <cmath>
#include <string>

namespace {

using R = ResourceId;

// The villain beside the win screen's iris, a little larger than in play, in a band that
// ends above the caption the screen writes under him.
constexpr double kFinaleFigureScale = 1.4;
constexpr double kFinaleBandWidth = 200;
constexpr double kFinaleBandHeight = 90;

Painter Button(const char* label, Rgb tone, double textSize)
{
    return [label, tone, textSize](cairo_t* cr, const Frame& f) {
        ButtonFace(cr, f, label, tone, textSize);
    };
}

void Emblem(cairo_t* cr, int emblem, double c, double cy, double r)
{
    double s = r / 30;
    switch (emblem)
    {
    case 0: StarPath(cr, c, cy, 16 * s, 7 * s, 5, 0); break;
    case 1: StarPath(cr, c, cy, 16 * s, 5 * s, 8, 22); break;
    case 2:
        for (int i = 0; i < 3; ++i)
        {
            cairo_rectangle(cr, c - 15 * s + i * 11 * s, cy - 12 * s + i * 4 * s, 8 * s,
                            (24 - i * 4) * s);
        }
        break;
    case 3:
        cairo_arc(cr, c, cy, 13 * s, 0, 2 * kPi);
        cairo_arc_negative(cr, c, cy, 7 * s, 2 * kPi, 0);
        break;
    default:
        cairo_move_to(cr, c - 12 * s, cy - 13 * s);
        cairo_line_to(cr, c + 12 * s, cy - 13 * s);
        cairo_curve_to(cr, c + 12 * s, cy + 2 * s, c + 4 * s, cy + 4 * s, c + 3 * s, cy + 7 * s);
        cairo_line_to(cr, c + 8 * s, cy + 13 * s);
        cairo_line_to(cr, c - 8 * s, cy + 13 * s);
        cairo_line_to(cr, c - 3 * s, cy + 7 * s);
        cairo_curve_to(cr, c - 4 * s, cy + 4 * s, c - 12 * s, cy + 2 * s, c - 12 * s, cy - 13 * s);
        cairo_close_path(cr);
        break;
    }
    Solid(cr, palette::kGold, c - 16 * s, cy - 16 * s, c + 16 * s, cy + 16 * s, 1.4);
}

// Round badge buttons with an emblem above their name: the game modes and the high scores.
Painter BadgeButton(const char* label, Rgb tone, int emblem)
{
    return [label, tone, emblem](cairo_t* cr, const Frame& f) {
        State state = StateOf(f);
        double c = f.width / 2, push = state == State::Pressed ? 1.5 : 0;
        double r = f.height * 0.31, cy = f.height * 0.375 + push;
        Rgb face = state == State::Hover ? Mix(tone, palette::kWhite, 0.3)
            : state == State::Pressed    ? Mix(tone, palette::kInk, 0.25)
                                         : tone;
        if (state == State::Hover)
            Glow(cr, c, cy, r * 1.35, palette::kGold, 0.6);
        cairo_arc(cr, c, cy, r, 0, 2 * kPi);
        Solid(cr, face, c - r, cy - r, c + r, cy + r, 2.2);
        Emblem(cr, emblem, c, cy, r);
        Label(cr, f.face, label, c, f.height * 0.86 + push, f.height * 0.156,
              state == State::Hover ? palette::kWhite : palette::kGold, palette::kOrange,
              f.width - 6);
    };
}

void Logo(cairo_t* cr, cairo_font_face_t* face, double cx, double cy, double size)
{
    Glow(cr, cx, cy, size * 3, palette::kMagenta, 0.35);
    Label(cr, face, "ZUB BROVANE", cx, cy, size, palette::kGold, palette::kFire);
}

// A figure of the hero's build, `scale` times his size, with his feet at (x, y).
void BigFigure(cairo_t* cr, const HeroPose& pose, double x, double y, double scale, bool mirrored,
               const HeroLook& look = HeroLook())
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, mirrored ? -scale : scale, scale);
    cairo_translate(cr, -27, -51);
    DrawHero(cr, pose, look);
    cairo_restore(cr);
}

void FloatingBomb(cairo_t* cr, double x, double y, double r, Rgb color)
{
    Glow(cr, x + r * 0.7, y - r * 1.2, r * 0.6, palette::kGold, 0.9);
    Ball(cr, x, y, r, color, r / 8);
}

void Planet(cairo_t* cr, double cx, double cy, double r)
{
    Glow(cr, cx, cy, r * 1.25, palette::kCyan, 0.35);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Solid(cr, Rgb{0.35, 0.25, 0.75}, cx - r, cy - r, cx + r, cy + r, 3);
    Scatter rnd(5);
    for (int i = 0; i < 9; ++i)
    {
        double a = rnd.Next() * 2 * kPi, d = rnd.Next() * r * 0.8;
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 6 + rnd.Next() * 16, 0, 2 * kPi);
        SetColor(cr, palette::kInk, 0.18);
        cairo_fill(cr);
    }
}

void Title(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 11);
    Planet(cr, 680, 560, 190);
    HeroPose pose = StandPose();
    pose.gear = Gear::Gun;
    pose.aim = 60;
    pose.frontArm = {150, 145};
    BigFigure(cr, pose, 690, 378, 3.2, true);
    FloatingBomb(cr, 90, 250, 22, palette::kHeroRed);
    FloatingBomb(cr, 730, 200, 16, palette::kCyan);
    FloatingBomb(cr, 300, 470, 14, palette::kGold);
    Logo(cr, f.face, 400, 120, 84);
    Label(cr, f.face, "GET THE BOMBS BEFORE THE CLOCK RUNS OUT!", 400, 300, 22, palette::kCyan,
          palette::kPanelLight);
    // The loading bar's trough, a little larger than the bar, and hidden like it by the play
    // button.
    Well(cr, 211, 368, 378, 20, 10);
}

// The bar is inset so that the play button, drawn over the full bar at the same corner once
// loading ends, hides all of it behind its rounded face.
void LoadingBar(cairo_t* cr, const Frame& f)
{
    const double inset = 14, top = 4, height = f.height - 8;
    RoundedRectPath(cr, inset, top, f.width - 2 * inset, height, height / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, f.width, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.9, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.9, 0.4, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.8, 0.2);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Ink(cr, 2);
    RoundedRectPath(cr, inset + 6, top + 2, f.width - 2 * inset - 12, 4, 2);
    SetColor(cr, palette::kWhite, 0.4);
    cairo_fill(cr);
}

// The main menu's page: the logo, a frame for the mode descriptions and the options gadget
// (its button has no picture of its own).
void MenuScreen(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 23);
    Planet(cr, 400, 760, 260);
    FloatingBomb(cr, 700, 120, 18, palette::kHeroRed);
    FloatingBomb(cr, 110, 120, 14, palette::kGreen);
    Logo(cr, f.face, 400, 64, 64);
    PanelBox(cr, 255, 118, 290, 186, 18, palette::kPanel);
    // The options gadget: the menu writes its label at (25, 530); the cog sits below it.
    PanelBox(cr, 10, 497, 117, 90, 14, palette::kPanel);
    cairo_arc(cr, 68, 566, 12, 0, 2 * kPi);
    cairo_arc_negative(cr, 68, 566, 5, 2 * kPi, 0);
    Solid(cr, palette::kSteel, 56, 554, 80, 578, 1.5);
}

void HowToPlay(cairo_t* cr, const Frame& f)
{
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    RoundedRectPath(cr, 120, 70, 560, 340, 30);
    cairo_clip(cr);
    Starfield(cr, f.width, f.height, 31);
    cairo_restore(cr);
    RoundedRectPath(cr, 120, 70, 560, 340, 30);
    SetColor(cr, palette::kCyan);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Label(cr, f.face, "HOW TO PLAY", 400, 36, 40, palette::kGold, palette::kFire);
    // The tutorial lays its play-now button over y 428 to 484 and its check box from y 578.
    Label(cr, f.face, "ARROWS: RUN AND CLIMB    SPACE: JUMP", 400, 510, 20, palette::kWhite,
          palette::kCyan);
    Label(cr, f.face, "TAKE EVERY BOMB BEFORE THE CLOCK RUNS OUT", 400, 545, 20, palette::kWhite,
          palette::kCyan);
}

void Panel(cairo_t* cr, const Frame& f)
{
    cairo_rectangle(cr, 0, 4, f.width, f.height - 4);
    ShadePreserve(cr, palette::kPanel, palette::kSpace, 0, 4, 0, f.height);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, f.width, 5);
    ShadePreserve(cr, palette::kCyan, palette::kPanelLight, 0, 0, 0, 5);
    cairo_new_path(cr);
    // Wells behind the score, the clock and the level and board name.
    Well(cr, 76, 26, 150, 44);
    Well(cr, 300, 26, 200, 44);
    Well(cr, 596, 26, 176, 44);
}

void Check(cairo_t* cr, const Frame& f)
{
    cairo_move_to(cr, 2, f.height * 0.5);
    cairo_line_to(cr, f.width * 0.4, f.height - 3);
    cairo_line_to(cr, f.width - 2, 2);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void TextLine(cairo_t* cr, cairo_font_face_t* face, const char* text, double x, double y,
              double size, Rgb color)
{
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    SetColor(cr, color);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

void Dialog(cairo_t* cr, const Frame& f, const char* title)
{
    PanelBox(cr, 2, 2, f.width - 4, f.height - 4, 22, palette::kPanel);
    Label(cr, f.face, title, f.width / 2, 24, 24, palette::kGold, palette::kOrange);
}

// Centred on the page; the profile list is clipped to (252, 159, 284, 218).
void PlayersDialog(cairo_t* cr, const Frame& f)
{
    Dialog(cr, f, "PLAYERS");
    Well(cr, 30, 37, 288, 222);
}

// Centred on the page; the name box lies at (182, 285) and the OK button at (542, 270).
void NewPlayerDialog(cairo_t* cr, const Frame& f)
{
    Dialog(cr, f, "NEW PLAYER");
    Label(cr, f.face, "TYPE YOUR NAME:", 192, 62, 16, palette::kWhite, palette::kCyan);
    Well(cr, 20, 83, 344, 31);
}

// The panel rises from behind the in-game display at the playfield's left edge; the menu lays
// its three buttons from 55 pixels below the panel's top, 60 pixels apart, and catches the
// mouse up to x 238.
void InGameMenu(cairo_t* cr, const Frame& f)
{
    PanelBox(cr, -30, 2, f.width + 26, f.height + 30, 22, palette::kPanel);
    Label(cr, f.face, "PAUSED", (f.width - 4) / 2, 28, 26, palette::kGold, palette::kOrange);
    for (int slot = 0; slot < 3; ++slot)
        Well(cr, 7, 53 + 60 * slot, 181, 59, 14);
}

// The labels of the options page, drawn light so the dialog's tint shows them.
void OptionsLabels(cairo_t* cr, const Frame& f)
{
    Rgb white = palette::kWhite, grey = Rgb{0.8, 0.85, 1.0};
    Label(cr, f.face, "OPTIONS", 250, 30, 28, white, grey);
    TextLine(cr, f.face, "SOUND", 60, 86, 16, white);
    TextLine(cr, f.face, "MUSIC", 60, 116, 16, white);
    // The grooves the volume sliders' thumbs run along.
    for (double y : {80.0, 110.0})
    {
        RoundedRectPath(cr, 170, y - 3, 272, 6, 3);
        SetColor(cr, grey, 0.5);
        cairo_fill(cr);
    }
    const double boxes[][2] = {{54, 135}, {54, 187},  {53, 264},  {53, 287},
                               {53, 311}, {201, 264}, {201, 287}, {201, 311}};
    for (const auto& b : boxes)
    {
        cairo_rectangle(cr, b[0], b[1], 16, 15);
        SetColor(cr, white);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    TextLine(cr, f.face, "PLAY IN A WINDOW", 78, 148, 15, white);
    TextLine(cr, f.face, "USE A JOYSTICK", 78, 200, 15, white);
    TextLine(cr, f.face, "SCREEN SIZE", 60, 252, 15, grey);
    TextLine(cr, f.face, "640 x 480", 100, 277, 15, white);
    TextLine(cr, f.face, "800 x 600", 100, 300, 15, white);
    TextLine(cr, f.face, "1024 x 768", 96, 324, 15, white);
    const struct
    {
        double x, y, w, h;
        const char* text;
    } buttons[] = {
        {322, 133, 133, 49, "KEYS"}, {266, 228, 182, 65, "CREDITS"}, {267, 298, 183, 76, "OK"}};
    for (const auto& b : buttons)
    {
        RoundedRectPath(cr, b.x + 4, b.y + 4, b.w - 8, b.h - 8, 12);
        SetColor(cr, white);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Label(cr, f.face, b.text, b.x + b.w / 2, b.y + b.h / 2, 20, white, grey);
    }
}

// Medals of the five game modes.
void Medal(cairo_t* cr, const Frame& f)
{
    static const Rgb kMetals[] = {palette::kGold, Rgb{0.85, 0.88, 0.95}, palette::kOrange,
                                  palette::kCyan, palette::kMagenta};
    double c = f.width / 2, r = c - 2;
    double s = f.width / 64;
    cairo_move_to(cr, c - 10 * s, 0);
    cairo_line_to(cr, c - 2 * s, c);
    cairo_line_to(cr, c + 2 * s, c);
    cairo_line_to(cr, c + 10 * s, 0);
    cairo_close_path(cr);
    Solid(cr, palette::kHeroRed, c - 10 * s, 0, c + 10 * s, c, 1.2 * s);
    cairo_arc(cr, c, c + 6 * s, r - 6 * s, 0, 2 * kPi);
    Solid(cr, kMetals[f.index % 5], c - r, c - r, c + r, c + r, 1.6 * s);
    StarPath(cr, c, c + 6 * s, (r - 6 * s) * 0.6, (r - 6 * s) * 0.25, 5, 0);
    SetColor(cr, palette::kWhite, 0.8);
    cairo_fill(cr);
}

// Award badges laid over a mode's button once its medal is won.
void Award(cairo_t* cr, const Frame& f, Rgb metal)
{
    double c = f.width / 2;
    Glow(cr, c, c, c, metal, 0.6);
    cairo_move_to(cr, c - 16, 10);
    cairo_line_to(cr, c + 16, 10);
    cairo_curve_to(cr, c + 16, 32, c + 6, 38, c + 3, 41);
    cairo_line_to(cr, c + 3, 48);
    cairo_line_to(cr, c + 11, 55);
    cairo_line_to(cr, c - 11, 55);
    cairo_line_to(cr, c - 3, 48);
    cairo_line_to(cr, c - 3, 41);
    cairo_curve_to(cr, c - 6, 38, c - 16, 32, c - 16, 10);
    cairo_close_path(cr);
    Solid(cr, metal, c - 16, 10, c + 16, 55, 1.8);
    StarPath(cr, c, 24, 8, 3.3, 5, 0);
    SetColor(cr, palette::kWhite, 0.9);
    cairo_fill(cr);
}

void BonusCounter(cairo_t* cr, const Frame& f)
{
    PanelBox(cr, 2, 2, f.width - 4, f.height - 4, 12, palette::kPanel);
    Label(cr, f.face, "BONUS", f.width / 2, 14, 12, palette::kGold, palette::kOrange);
}

void Cradle(cairo_t* cr, const Frame& f)
{
    double w = f.width, h = f.height;
    cairo_move_to(cr, 10, 10);
    cairo_curve_to(cr, 30, h - 10, w - 30, h - 10, w - 10, 10);
    cairo_line_to(cr, w - 30, 10);
    cairo_curve_to(cr, w - 50, h - 36, 50, h - 36, 30, 10);
    cairo_close_path(cr);
    Solid(cr, palette::kPanelLight, 10, 10, w - 10, h, 2.5);
}

// The three in-game menu buttons are three different buttons, not three states.
void InGameMenuButton(cairo_t* cr, const Frame& f)
{
    static const char* kLabels[] = {"RESUME", "OPTIONS", "QUIT"};
    Frame normal = f;
    normal.index = 0;
    ButtonFace(cr, normal, kLabels[f.index], palette::kPanelLight, 22);
}

// Cover labels for the profile dialog's big buttons: frame 0 normal, frame 1 lit.
Painter Cover(const char* label)
{
    return [label](cairo_t* cr, const Frame& f) {
        Rgb top = f.index ? palette::kWhite : palette::kGold;
        Label(cr, f.face, label, f.width / 2, f.height / 2, 18, top,
              f.index ? palette::kGold : palette::kOrange);
    };
}

Painter Banner(const char* text, double size, Rgb top, Rgb bottom)
{
    return [text, size, top, bottom](cairo_t* cr, const Frame& f) {
        Label(cr, f.face, text, f.width / 2, f.height / 2, size, top, bottom, f.width - 8);
    };
}

// The high-score page: a heading, a panel with a faint band behind every second of the ten
// rows the screen writes from y 100 at 35-pixel steps (names from x 50, scores ending at
// x 750), and a cradle for the main-menu button at (269, 504).
void HighScorePage(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 61);
    Planet(cr, 90, 640, 150);
    Glow(cr, 400, 46, 240, palette::kMagenta, 0.3);
    Label(cr, f.face, "HIGH SCORES", 400, 48, 60, palette::kGold, palette::kFire);
    PanelBox(cr, 26, 86, 748, 372, 22, palette::kPanel);
    for (int row = 0; row < 10; row += 2)
    {
        RoundedRectPath(cr, 38, 97 + 35 * row, 724, 35, 8);
        SetColor(cr, palette::kPanelLight, 0.35);
        cairo_fill(cr);
    }
    Glow(cr, 400, 532, 190, palette::kCyan, 0.25);
    Label(cr, f.face, "THE GREATEST DEFENDERS OF THE GALAXY", 400, 478, 18, palette::kCyan,
          palette::kPanelLight);
}

// The lose page: the charred hero slumped under a fading blast. The screen lays the score
// over (400, 440) and the continue panel along the bottom edge.
void YouLosePage(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 47);
    Glow(cr, 400, 255, 260, palette::kFire, 0.45);
    Glow(cr, 400, 255, 120, palette::kGold, 0.35);
    Scatter rnd(53);
    for (int i = 0; i < 14; ++i)
    {
        double a = rnd.Next() * 2 * kPi, d = 90 + rnd.Next() * 150;
        Ball(cr, 400 + std::cos(a) * d, 250 + std::sin(a) * d * 0.6, 4 + rnd.Next() * 6,
             palette::kSteelDark, 1.2);
    }
    HeroPose pose = StandPose();
    pose.hipY = 42;
    pose.lean = -28;
    pose.frontLeg = {80, 70};
    pose.backLeg = {70, 85};
    pose.frontArm = {-25, -10};
    pose.backArm = {-40, -20};
    HeroLook look;
    look.charred = true;
    BigFigure(cr, pose, 400, 330, 2.6, false, look);
    Label(cr, f.face, "GAME OVER", 400, 105, 92, palette::kGold, palette::kFire);
    Label(cr, f.face, "THE BOMBS GOT THE BETTER OF YOU", 400, 175, 22, palette::kWhite,
          palette::kCyan);
    Label(cr, f.face, "FINAL SCORE", 400, 385, 22, palette::kCyan, palette::kPanelLight);
}

// The panel the continue button rests on: a whole box inside its picture, so that it shows
// whole wherever a screen lays it, on the page's bottom edge or above it.
void ContinuePanel(cairo_t* cr, const Frame& f)
{
    PanelBox(cr, 2, 2, f.width - 4, f.height - 4, 26, palette::kPanel);
}

// Beside the closed iris: the villain as he looks in play, standing behind the bars of a
// force cage. Only the picture's top band is painted, so that the caption below it, which
// the screen lays over the picture's lower part, stays clear.
void CapturedPicture(cairo_t* cr, const Frame&)
{
    const double w = kFinaleBandWidth;
    const double h = kFinaleBandHeight;
    // A dark cell, so that the cage reads over the iris' red.
    RoundedRectPath(cr, 4, 4, w - 8, h - 8, 10);
    SetColor(cr, palette::kPanel, 0.9);
    cairo_fill(cr);
    Glow(cr, w / 2, h / 2, h * 0.6, palette::kCyan, 0.35);
    BigFigure(cr, StandPose(), w / 2, h - 12, kFinaleFigureScale, false, OttoLook());
    for (double x = 30; x < w; x += 28)
        Bar(cr, x, 8, x, h - 8, 2.5, palette::kCyan);
    Bar(cr, 6, 6, w - 6, 6, 5, palette::kSteel);
    Bar(cr, 6, h - 6, w - 6, h - 6, 5, palette::kSteel);
}

// Beside the closed iris: the villain running off on a trail of fire, laughing; in the top
// band too.
void EscapedPicture(cairo_t* cr, const Frame& f)
{
    const double h = kFinaleBandHeight;
    const double x = f.width * 0.72;
    Glow(cr, x + 28, h - 24, 40, palette::kFire, 0.7);
    Glow(cr, x + 24, h - 28, 20, palette::kGold, 0.8);
    BigFigure(cr, RunPose(0.25), x, h - 10, kFinaleFigureScale, false, OttoLook());
    Label(cr, f.face, "MWAHAHA!", f.width * 0.3, h / 2, 22, palette::kGold, palette::kFire);
}

// The ring laid around the iris' square hole.
void HiliteRing(cairo_t* cr, const Frame& f)
{
    double inset = 6;
    RoundedRectPath(cr, inset, inset, f.width - 2 * inset, f.height - 2 * inset, 10);
    SetColor(cr, palette::kGold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    RoundedRectPath(cr, inset + 5, inset + 5, f.width - 2 * inset - 10, f.height - 2 * inset - 10,
                    8);
    SetColor(cr, palette::kWhite, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The award panel: the screen writes "MISSION GOAL:" at (20, 20), the goal from y 65, the
// verdict at y 135 and the medal text from y 180, all wrapped to 298 pixels.
void AwardBox(cairo_t* cr, const Frame& f)
{
    PanelBox(cr, 2, 2, f.width - 4, f.height - 4, 20, palette::kPanel);
    Well(cr, 12, 58, f.width - 24, 66);
    Well(cr, 12, 172, f.width - 24, 66);
}

} // namespace

std::vector<Recipe> ScreenRecipes()
{
    return {
        {R::Title, Title},
        {R::LoadingBarFilled, LoadingBar},
        {R::BigPlayButton, Button("PLAY", palette::kGreenDark, 30)},
        {R::HowToPlayMask, HowToPlay},
        {R::ClickHereToPlayNow,
         Banner("CLICK HERE TO PLAY NOW", 26, palette::kWhite, Rgb{0.8, 0.85, 1.0})},
        {R::RandomizeLevelsCheck, Check},
        {R::Panel, Panel},
        {R::ExitButton, Button("EXIT", palette::kHeroRedDark, 20)},
        {R::NormalGame, Button("NORMAL GAME", palette::kGreenDark, 24)},
        {R::MainMenuButton, Button("MAIN MENU", palette::kPanelLight, 24)},
        {R::MainMenuCradle, Cradle},
        {R::NewProfileDialog, NewPlayerDialog},
        {R::OkButton, Button("OK", palette::kGreenDark, 20)},
        {R::ProfileManagerButton, Button("PLAYERS", palette::kPurple, 22)},
        {R::BigButton, Button("", palette::kPanelLight, 18)},
        {R::OkButtonCover, Cover("OK")},
        {R::CreateButtonCover, Cover("CREATE")},
        {R::DeleteButtonCover, Cover("DELETE")},
        {R::MenuButton, Button("MENU", palette::kPanelLight, 16)},
        {R::InGameMenuBkg, InGameMenu},
        {R::InGameMenuButton, InGameMenuButton},
        {R::PMDialogBkg, PlayersDialog},
        {R::OptionsBkg,
         [](cairo_t* cr, const Frame& f) {
             PanelBox(cr, 2, 2, f.width - 4, f.height - 4, 24, palette::kPanel);
         }},
        {R::Options, OptionsLabels},
        {R::Medals, Medal},
        {R::HighScoreButton, BadgeButton("SCORES", palette::kPurple, 4)},
        {R::SurvivalButton, BadgeButton("SURVIVAL", palette::kGreenDark, 3)},
        {R::DaredevilButton, BadgeButton("DAREDEVIL", palette::kHeroRedDark, 1)},
        {R::ScrambledButton, BadgeButton("SCRAMBLED", palette::kPurple, 2)},
        {R::UltimateButton, BadgeButton("CHALLENGE", palette::kOrange, 0)},
        {R::BonusCounterThing, BonusCounter},
        {R::NormalGameAward, [](cairo_t* cr, const Frame& f) { Award(cr, f, palette::kGold); }},
        {R::BonusGameAward, [](cairo_t* cr, const Frame& f) { Award(cr, f, palette::kCyan); }},
        {R::BonusSurvivalBonus, Banner("FLAWLESS!", 44, palette::kGold, palette::kFire)},
        {R::MenuScreen, MenuScreen},
        {R::BonusBonus, Banner("BONUS!", 34, palette::kGold, palette::kOrange)},
        {R::BonusDoubleBonus, Banner("DOUBLE BONUS!", 34, palette::kGold, palette::kFire)},
        {R::BonusTripleBonus, Banner("TRIPLE BONUS!", 34, palette::kWhite, palette::kFire)},
        {R::BonusCloseCall, Banner("CLOSE CALL!", 34, palette::kCyan, palette::kPurple)},
        {R::BonusFreeFall, Banner("FREE FALL!", 34, palette::kCyan, palette::kGreenDark)},
        {R::BonusDeathDefying, Banner("DEATH DEFYING!", 34, palette::kWhite, palette::kHeroRed)},
        {R::BonusSave, Banner("SAVE!", 34, palette::kGold, palette::kGreenDark)},
        {R::HighScoreScreen, HighScorePage},
        {R::YouLosePicture, YouLosePage},
        {R::ContinuePanel, ContinuePanel},
        {R::ContinueButton, Button("CONTINUE", palette::kGreenDark, 26)},
        {R::HiliteRing, HiliteRing},
        {R::Captured, CapturedPicture},
        {R::Escaped, EscapedPicture},
        {R::CaughtOttoText,
         Banner("OTTO OBLIVION IS CAUGHT!", 30, palette::kGold, palette::kGreenDark)},
        {R::EscapedOttoText,
         Banner("OTTO OBLIVION ESCAPED!", 30, palette::kWhite, palette::kHeroRed)},
        {R::AwardBox, AwardBox},
        {R::YourScore, Banner("YOUR SCORE", 22, palette::kCyan, palette::kPanelLight)},
        {R::YourFinalScore, Banner("YOUR FINAL SCORE", 22, palette::kGold, palette::kFire)},
        {R::TimeBonus, Banner("TIME BONUS", 18, palette::kGreen, palette::kGreenDark)},
        {R::LifeBonus, Banner("LIFE BONUS", 18, palette::kGreen, palette::kGreenDark)},
    };
}
