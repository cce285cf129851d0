// ResultArt: what the result screens (lose, win and the challenge panels) share to dress
// themselves: the pictures they load for themselves, their continue button's panel and frames, and the score as a big number of
// white digits on a black rim.
#pragma once

#include "core/String.h"
#include "resources/ResourceTable.h"

class Font;
class Sprite;
class SpriteStrip;

namespace ResultArt {

// The file name of a picture a result screen loads for itself.
const char* PictureName(ResourceId id);
// The continue button's panel and its normal, hilite and pressed frames.
void LoadContinueButton(Sprite& panel, SpriteStrip& frames);
// The score as the result screens show it: seven digits at least, with leading zeros.
String ScoreText(int score);
// White text over a black rim laid `rims` times around it, `margin` px of room on every side.
void MakeOutlinedText(Sprite& sprite, const String& text, Font& font, int margin, int rims);

} // namespace ResultArt
