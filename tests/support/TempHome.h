// TempHome: a temporary folder that is the home and the data home ("home" and "data" below
// it) while it lives, so a test that starts the application never touches the user's real
// files.
#pragma once

#include "ScopedVariable.h"
#include "TempFolder.h"

class TempHome : public TempFolder
{
public:
    TempHome();

private:
    ScopedVariable mHome;
    ScopedVariable mDataHome;
};
