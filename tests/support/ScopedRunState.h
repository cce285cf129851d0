// ScopedRunState: a run state that is current while it exists, standing in for the
// application object where a test needs only what the lower layers read of it.
#pragma once

#include "core/RunState.h"

class ScopedRunState : public RunState
{
public:
    ScopedRunState() { SetCurrent(this); }
};
