// RunState: the one current state of the running application.
#include "core/RunState.h"

RunState* RunState::sCurrent = nullptr;

RunState::~RunState()
{
    if (sCurrent == this)
        sCurrent = nullptr;
}
