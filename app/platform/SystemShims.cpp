// The platform beep: silent in this game.
#include "platform/SystemShims.h"

void MessageBeep(int) {}
