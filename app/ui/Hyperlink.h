// Hyperlink: a line of text that lights up and is underlined while the mouse is over it
// and, when clicked, tells its owner or opens its web address in the user's browser.
#pragma once

#include "core/Color.h"
#include "core/String.h"
#include "ui/Gadget.h"

class Font;

class Hyperlink : public Gadget
{
public:
    static constexpr int kDefaultUnderlineHeight = 3;

    Hyperlink();

    // Sized to the text in the font, placed at the anchor (the middle of its top edge
    // when centred).
    void Setup(bool centre);
    void Draw() override;
    // Its look follows the mouse and its owner's settings only.
    bool IsStill() const override { return true; }
    // A left click tells mNotify, or without one opens the address.
    void MouseDown(int x, int y, int button) override;

    String mText;
    String mURL;
    Point mAnchor;
    Point mTextOffset;     // where the text starts inside the link
    Font* mFont = nullptr; // not owned; set before Setup and drawing
    Color mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color mHoverColor = Color(1.0f, 1.0f, 0.0f, 1.0f); // text and underline under the mouse
    Gadget* mNotify = nullptr;                         // not owned
    int mUnderlineHeight = kDefaultUnderlineHeight;
    int mUnderlineOffset = 0; // moves the underline down from the link's bottom edge
};
