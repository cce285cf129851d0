// TempHome: the temporary home and data home set while it lives.
#include "TempHome.h"

TempHome::TempHome()
    : mHome("HOME", (*this / "home").c_str()), mDataHome("XDG_DATA_HOME", (*this / "data").c_str())
{}
