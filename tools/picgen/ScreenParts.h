// ScreenParts.h: the parts the menus, dialogs and panels are drawn from, shared by the screen
// pictures: the framed panel, the dark well that texts and lists sit in, and the glossy
// button in its three states.
#pragma once

#include "Paint.h"
#include "Recipe.h"

enum class State
{
    Normal,
    Hover,
    Pressed
};

// The state a frame of a three-frame button shows.
State StateOf(const Frame& f);
void PanelBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb tone);
void Well(cairo_t* cr, double x, double y, double w, double h, double radius = 4);
// One state of a button: a glossy capsule with a label.
void ButtonFace(cairo_t* cr, const Frame& f, const char* label, Rgb tone, double textSize);
