#!/bin/bash
# Fails, naming the includes, when a framework file includes a layer above its own or
# beside it. The layers, lowest first: core; io and platform; gfx and audio; ui; shell.
# The includes below still reach up: the user interface's gadgets are routed their input
# by the application object above them.
# One grep lists every include and one awk judges them all: a process per include made the
# check take most of a minute on a busy machine.
# Usage: check-layers.sh SOURCE_ROOT
set -uo pipefail
cd "$1/app" || exit 2
allowed="
ui/Button.cpp shell/App.h
ui/EditBox.cpp shell/App.h
ui/Gadget.cpp shell/App.h
ui/GadgetManager.cpp shell/App.h
ui/Hyperlink.cpp shell/App.h
"
grep -rHo '^#include "[a-z]*/[A-Za-z]*\.h"' --include='*.cpp' --include='*.h' . |
  sed -E 's|^\./([^:]*):#include "(.*)"|\1 \2|' |
  awk -v allowed="$allowed" '
    BEGIN {
      rank["core"] = 0
      rank["io"] = 1; rank["platform"] = 1
      rank["gfx"] = 2; rank["audio"] = 2
      rank["ui"] = 3
      rank["shell"] = 4
      listed = split(allowed, lines, "\n")
      for (i = 1; i <= listed; ++i)
        if (lines[i] != "")
          allow[lines[i]] = 1
    }
    function layer(path, folder) {
      folder = substr(path, 1, index(path, "/") - 1)
      return folder in rank ? rank[folder] : -1
    }
    {
      from = substr($1, 1, index($1, "/") - 1)
      to = substr($2, 1, index($2, "/") - 1)
      if (from == to || layer($2) < layer($1))
        next
      if ($0 in allow) {
        used[$0] = 1
        next
      }
      bad = bad "  " $1 " includes " $2 "\n"
    }
    END {
      for (i = 1; i <= listed; ++i)
        if (lines[i] != "" && !(lines[i] in used))
          bad = bad "  " lines[i] ": no longer reaches up, take it off the list\n"
      if (bad != "") {
        print "Framework includes out of layer order (a file may include its own layer or lower ones):"
        printf "%s", bad
        exit 1
      }
      print "every framework include points down the layers"
    }'
