// The global services, defined in one translation unit so that they are built in this
// order and destroyed in the reverse one: the console log first (so everything built
// after it can write, and its closing line comes last), then the random-number
// generator (seeded from the clock), the maths object, and after them the audio,
// graphics, input and keyboard services, in that order.
#include "audio/Audio.h"
#include "core/Console.h"
#include "core/Math.h"
#include "core/Random.h"
#include "gfx/Graphics.h"
#include "platform/InputManager.h"
#include "platform/Keyboard.h"

Console gOut;
Random gRand;
Math gMath;
Audio gAudio;
Graphics gG;
InputManager gInputManager;
Keyboard gKeyboard;
