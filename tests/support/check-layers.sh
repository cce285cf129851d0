#!/bin/bash
# Fails, naming the includes, when a framework file includes a layer above its own or
# beside it. The layers, lowest first: core; io and platform; gfx and audio; ui; shell.
# The includes below still reach up; a line goes when its seam is made.
# Usage: check-layers.sh SOURCE_ROOT
set -uo pipefail
cd "$1/app" || exit 2
allowed="
core/Region.cpp gfx/Graphics.h
core/StringTokens.cpp io/ParseXML.h
gfx/CursorManager.cpp shell/App.h
gfx/Graphics.cpp shell/App.h
ui/Button.cpp shell/App.h
ui/EditBox.cpp shell/App.h
ui/Gadget.cpp shell/App.h
ui/GadgetManager.cpp shell/App.h
ui/Hyperlink.cpp shell/App.h
"
rank() {
  case $1 in
    core) echo 0 ;;
    io | platform) echo 1 ;;
    gfx | audio) echo 2 ;;
    ui) echo 3 ;;
    shell) echo 4 ;;
    *) echo -1 ;;
  esac
}
bad=""
used=""
while read -r file included; do
  from=${file%%/*}
  to=${included%%/*}
  [ "$from" = "$to" ] && continue
  [ "$(rank "$to")" -lt "$(rank "$from")" ] && continue
  if grep -qxF "$file $included" <<<"$allowed"; then
    used+="$file $included"$'\n'
    continue
  fi
  bad+="  $file includes $included"$'\n'
done < <(grep -rHo '^#include "[a-z]*/[A-Za-z]*\.h"' --include='*.cpp' --include='*.h' . |
  sed -E 's|^\./([^:]*):#include "(.*)"|\1 \2|')
while read -r line; do
  [ -n "$line" ] && ! grep -qxF "$line" <<<"$used" && bad+="  $line: no longer reaches up, take it off the list"$'\n'
done <<<"$allowed"
if [ -n "$bad" ]; then
  echo "Framework includes out of layer order (a file may include its own layer or lower ones):"
  printf '%s' "$bad"
  exit 1
fi
echo "every framework include points down the layers"
