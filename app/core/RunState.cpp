// RunState: the one current state of the running application.
#include "core/RunState.h"

RunState* RunState::sCurrent = nullptr;

RunState::~RunState()
{
    if (sCurrent == this)
        sCurrent = nullptr;
}

void RunState::JoinFreeObjects(Object* o)
{
    if (sCurrent)
        sCurrent->mObjects += o;
}

void RunState::LeaveFreeObjects(Object* o)
{
    if (sCurrent)
        sCurrent->mObjects -= o;
}
