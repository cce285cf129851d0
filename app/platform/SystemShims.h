// The platform beep that the edit box sounds when it refuses a key: this game stays silent
// there, so the call does nothing.
#pragma once

void MessageBeep(int type);
