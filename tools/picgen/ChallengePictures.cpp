// ChallengePictures.cpp: the challenge-run menu's page, lock and back button, the goals panel
// with its titles and OK button, and the mini medals of the five goals. Placements follow the
// screens that draw over them, so their hot areas, texts and medals land on the right parts.
#include "Paint.h"
#include "Recipe.h"
#include "ScreenParts.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

using R = ResourceId;

constexpr int kChallengeCount = 8;
constexpr int kGoalCount = 5;
// The menu's hot areas over its slots, two columns of four; the bottom row's medals sit 5
// pixels higher than the others'.
constexpr double kSlotWidth = 247;
constexpr double kSlotHeight = 49;
const double kSlotX[2] = {133, 417};
const double kSlotY[4] = {188, 251, 316, 383};
constexpr double kBottomRowLift = 5;
// Each goal's medal centre, out from the slot's outer edge and down from its top.
const double kMedalOut[kGoalCount] = {59, 28, 74, 43, 12};
const double kMedalDown[kGoalCount] = {11, 11, 38, 38, 38};
constexpr double kMedalWellRadius = 12.5;
// The back button's place, (297, 521), 206 by 56.
constexpr double kBackX = 297, kBackY = 521, kBackWidth = 206, kBackHeight = 56;

// The metal of each goal's medal: the two goals of play in silver and gold, the three times
// from the easiest in bronze, silver and gold.
const Rgb kBronze{0.80, 0.50, 0.25};
const Rgb kSilver{0.85, 0.88, 0.95};
const Rgb kMedalMetal[kGoalCount] = {kSilver, palette::kGold, kBronze, kSilver, palette::kGold};

void HeartPath(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy - s * 0.1, cx - s * 0.7, cy - s * 1.1, cx, cy - s * 0.4);
    cairo_curve_to(cr, cx + s * 0.7, cy - s * 1.1, cx + s * 1.3, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// A clock face's hands, the longer one turned further for the harder time.
void ClockHands(cairo_t* cr, double cx, double cy, double r, int goal)
{
    double turn = (goal - 1) * 2 * kPi / 3;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.6);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::sin(turn) * r * 0.75, cy - std::cos(turn) * r * 0.75);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, r * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The face of a goal's mini medal: a disc of its metal on a red ribbon, with a heart for not
// dying, a star for the score and a clock for each time.
void MiniMedalFace(cairo_t* cr, int goal, double cx, double cy, double r)
{
    cairo_move_to(cr, cx - r * 0.55, cy - r * 1.0);
    cairo_line_to(cr, cx - r * 0.15, cy);
    cairo_line_to(cr, cx + r * 0.15, cy);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 1.0);
    cairo_close_path(cr);
    Solid(cr, palette::kHeroRed, cx - r, cy - r, cx + r, cy, r * 0.08);
    double disc = r * 0.78, dcy = cy + r * 0.2;
    cairo_arc(cr, cx, dcy, disc, 0, 2 * kPi);
    Solid(cr, kMedalMetal[goal], cx - disc, dcy - disc, cx + disc, dcy + disc, r * 0.1);
    if (goal == 0)
    {
        HeartPath(cr, cx, dcy, disc * 0.5);
        SetColor(cr, palette::kHeroRed);
        cairo_fill(cr);
        return;
    }
    if (goal == 1)
    {
        StarPath(cr, cx, dcy, disc * 0.62, disc * 0.26, 5, 0);
        SetColor(cr, palette::kWhite, 0.9);
        cairo_fill(cr);
        return;
    }
    cairo_arc(cr, cx, dcy, disc * 0.62, 0, 2 * kPi);
    SetColor(cr, palette::kWhite, 0.9);
    cairo_fill(cr);
    ClockHands(cr, cx, dcy, disc * 0.62, goal);
}

void MiniMedal(cairo_t* cr, const Frame& f)
{
    MiniMedalFace(cr, f.index % kGoalCount, f.width / 2, f.height / 2, f.width / 2 - 1);
}

void Slot(cairo_t* cr, const Frame& f, int challenge)
{
    int column = challenge % 2, row = challenge / 2;
    double x = kSlotX[column], y = kSlotY[row];
    Well(cr, x, y, kSlotWidth, kSlotHeight, 12);
    std::string name = "CHALLENGE " + std::to_string(challenge + 1);
    Label(cr, f.face, name.c_str(), x + kSlotWidth / 2, y + 17, 19, palette::kGold,
          palette::kOrange);
    int first = 5 * challenge + 1;
    std::string boards = "BOARDS " + std::to_string(first) + " TO " + std::to_string(first + 4);
    Label(cr, f.face, boards.c_str(), x + kSlotWidth / 2, y + 36, 12, palette::kCyan,
          palette::kPanelLight);
    // Empty places for the medals the menu lays beside the slot.
    double lift = row == 3 ? kBottomRowLift : 0;
    for (int goal = 0; goal < kGoalCount; ++goal)
    {
        double cx = column == 0 ? x - kMedalOut[goal] : x + kSlotWidth + kMedalOut[goal];
        double cy = y + kMedalDown[goal] - lift;
        cairo_arc(cr, cx, cy, kMedalWellRadius, 0, 2 * kPi);
        SetColor(cr, palette::kSpace, 0.85);
        cairo_fill_preserve(cr);
        SetColor(cr, palette::kPanelLight, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// The goals under the slots, each by its medal.
void Legend(cairo_t* cr, const Frame& f)
{
    static const char* kNames[kGoalCount] = {"NO DEATHS", "SCORE", "TIME x4", "TIME x2",
                                             "BEST TIME"};
    const double top = 470, spacing = 132, left = 400 - spacing * 2;
    for (int goal = 0; goal < kGoalCount; ++goal)
    {
        double cx = left + spacing * goal;
        MiniMedalFace(cr, goal, cx - 40, top, 11);
        Label(cr, f.face, kNames[goal], cx + 12, top + 2, 13, palette::kWhite, palette::kCyan);
    }
}

// The menu's page: the heading, a panel with the eight slots and their medal places, the
// goals' legend and a cradle under the back button.
void MenuPage(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 71);
    Glow(cr, 400, 62, 260, palette::kOrange, 0.3);
    Label(cr, f.face, "CHALLENGE RUNS", 400, 62, 58, palette::kGold, palette::kFire);
    Label(cr, f.face, "FIVE BOARDS A RUN: MEET ITS GOALS TO WIN MINI MEDALS", 400, 120, 17,
          palette::kCyan, palette::kPanelLight);
    PanelBox(cr, 30, 150, 740, 350, 24, palette::kPanel);
    for (int challenge = 0; challenge < kChallengeCount; ++challenge)
        Slot(cr, f, challenge);
    Legend(cr, f);
    Glow(cr, kBackX + kBackWidth / 2, kBackY + kBackHeight / 2, 160, palette::kCyan, 0.2);
}

void PadlockPath(cairo_t* cr, double cx, double cy, double s)
{
    RoundedRectPath(cr, cx - s, cy - s * 0.2, 2 * s, s * 1.5, s * 0.25);
}

// Laid over a locked slot: a veil that dims the slot's own writing, between two padlocks.
void Locked(cairo_t* cr, const Frame& f)
{
    RoundedRectPath(cr, 1, 1, f.width - 2, f.height - 2, 12);
    SetColor(cr, palette::kSpace, 0.62);
    cairo_fill(cr);
    for (double cx : {26.0, f.width - 26})
    {
        double cy = f.height / 2 + 2, s = 9;
        for (auto [color, width] : {std::pair{palette::kInk, 5.0}, {palette::kSteel, 2.5}})
        {
            cairo_arc(cr, cx, cy - s * 0.25, s * 0.7, kPi, 2 * kPi);
            SetColor(cr, color);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
        PadlockPath(cr, cx, cy, s);
        Solid(cr, palette::kGold, cx - s, cy - s * 0.2, cx + s, cy + s * 1.3, 1.6);
    }
}

void BackButton(cairo_t* cr, const Frame& f)
{
    ButtonFace(cr, f, "MAIN MENU", palette::kPanelLight, 22);
}

// The goals panel, centred on the page: the title over (400, 180); the medals at x 277 and the
// goals' lines from x 299, from y 242 down 30 pixels a goal; a cheat notice at y 396; the OK
// button at (293, 425).
void Panel(cairo_t* cr, const Frame& f)
{
    const double left = 400 - f.width / 2, top = 300 - f.height / 2;
    PanelBox(cr, 2, 2, f.width - 4, f.height - 4, 24, palette::kPanel);
    Glow(cr, f.width / 2, 180 - top, 150, palette::kGold, 0.2);
    Well(cr, 258 - left, 234 - top, 286, 150, 10);
}

// Drawn tinted (white, yellow under the mouse, green pressed), so it is painted light.
void OkButton(cairo_t* cr, const Frame& f)
{
    RoundedRectPath(cr, 3, 3, f.width - 6, f.height - 7, (f.height - 7) / 2);
    ShadePreserve(cr, palette::kWhite, Mix(palette::kSteel, palette::kWhite, 0.2), 0, 3, 0,
                  f.height - 4);
    Ink(cr, 2.5);
    RoundedRectPath(cr, 10, 5, f.width - 20, (f.height - 10) * 0.4, (f.height - 10) * 0.2);
    SetColor(cr, palette::kWhite, 0.5);
    cairo_fill(cr);
    Label(cr, f.face, "OK", f.width / 2, f.height / 2, 28, palette::kWhite, palette::kSteel);
}

Painter Title(const char* text)
{
    return [text](cairo_t* cr, const Frame& f) {
        Label(cr, f.face, text, f.width / 2, f.height / 2, 32, palette::kGold, palette::kOrange,
              f.width - 8);
    };
}

} // namespace

std::vector<Recipe> ChallengeRecipes()
{
    return {
        {R::MiniMedals, MiniMedal},
        {R::ChallengeMenu, MenuPage},
        {R::ChallengeLocked, Locked},
        {R::ChallengeBackButton, BackButton},
        {R::ChallengePanel, Panel},
        {R::ChallengeOk, OkButton},
        {R::ChallengeGoalsTitle, Title("CHALLENGE GOALS")},
        {R::ChallengeResultsTitle, Title("CHALLENGE RESULTS")},
    };
}
