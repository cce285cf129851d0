// Platform: where the game's files live on a Linux desktop: the user's home folder,
// the root of per-user data and the folder of the game's resources.
#pragma once

#include "core/String.h"

// $HOME, or the password database's home folder when HOME is unset or empty.
String HomeFolder();
// $XDG_DATA_HOME when it is an absolute path, else the home folder + "/.local/share".
String UserDataHome();
// $ZUB_RESOURCES when set; else the build tree's generated data next to the
// executable ("<exe dir>/resources") when it exists; else the installed data folder
// ("<exe dir>/../share/zubbrovane").
String ResourceFolder();
