// An environment variable changed for one scope.
#include "ScopedVariable.h"

#include <cstdlib>

ScopedVariable::ScopedVariable(const char* name, const char* value) : mName(name)
{
    // The old value is copied into a string at once, because a later setenv may change or free
    // what getenv returned.
    if (const char* old = getenv(name))
    {
        mHadOld = true;
        mOld = old;
    }
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedVariable::~ScopedVariable()
{
    // A variable that was unset before is removed again, not left set to empty.
    if (mHadOld)
        setenv(mName.c_str(), mOld.c_str(), 1);
    else
        unsetenv(mName.c_str());
}
