// ScreenParts.cpp: the panel, the well and the button face of the screen pictures.
#include "ScreenParts.h"

// Paints the framed panel, the dark well and the three-state button face that the screen pictures
// share. StateOf turns a frame's index into the state it shows, and ButtonFace uses it to pick its
// face colour, hover ring and pressed offset. Each function builds its own path, so they can be
// called in any order.
State StateOf(const Frame& f)
{
    // Cycles through the enum's order, so frame 4 gives 4 % 3 = 1, Hover.
    return static_cast<State>(f.index % 3);
}

void PanelBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb tone)
{
    RoundedRectPath(cr, x, y, w, h, radius);
    ShadePreserve(cr, Mix(tone, palette::kWhite, 0.15), Mix(tone, palette::kInk, 0.45), x, y, x,
                  y + h);
    Ink(cr, 3);
    // The inner rim is inset 3 px with a radius 2 smaller, so its corners follow the outer
    // outline.
    RoundedRectPath(cr, x + 3, y + 3, w - 6, h - 6, radius - 2);
    SetColor(cr, palette::kCyan, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Well(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColor(cr, palette::kSpace, 0.85);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::kPanelLight);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void ButtonFace(cairo_t* cr, const Frame& f, const char* label, Rgb tone, double textSize)
{
    State state = StateOf(f);
    // A pressed button shifts its capsule, gloss and label 1.5 px down.
    double push = state == State::Pressed ? 1.5 : 0;
    double w = f.width, h = f.height;
    Rgb face = state == State::Hover ? Mix(tone, palette::kWhite, 0.3)
        : state == State::Pressed    ? Mix(tone, palette::kInk, 0.25)
                                     : tone;
    if (state == State::Hover)
    {
        RoundedRectPath(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
        SetColor(cr, palette::kGold, 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // A radius of half the height gives round ends: for h 40 the capsule is 33 tall with radius
    // 16.5.
    RoundedRectPath(cr, 3, 3 + push, w - 6, h - 7, (h - 7) / 2);
    ShadePreserve(cr, Mix(face, palette::kWhite, 0.45), Mix(face, palette::kInk, 0.4), 0, 3, 0,
                  h - 4);
    Ink(cr, 2);
    RoundedRectPath(cr, 8, 5 + push, w - 16, (h - 10) * 0.4, (h - 10) * 0.2);
    SetColor(cr, palette::kWhite, 0.3);
    cairo_fill(cr);
    // A null or empty label leaves the face without text.
    if (label && *label)
    {
        Rgb top = state == State::Hover ? palette::kWhite : palette::kGold;
        Label(cr, f.face, label, w / 2, h / 2 + push - 1, textSize, top, palette::kOrange, w - 20);
    }
}
