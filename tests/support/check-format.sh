#!/bin/bash
# Fails, naming the files, when a C++ source file does not match the tree's .clang-format.
# Usage: check-format.sh CLANG_FORMAT SOURCE_ROOT
set -uo pipefail
format=$1
cd "$2" || exit 2
mapfile -t files < <(find app ZubBrovane tests bench tools -name '*.cpp' -o -name '*.h' -o -name '*.def' | sort)
report=$(printf '%s\0' "${files[@]}" | xargs -0 -P 4 -n 40 "$format" --dry-run 2>&1)
bad=$(echo "$report" | grep -oE '^[^ :]+\.(cpp|h|def):[0-9]+:[0-9]+: (warning|error)' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "These files do not match .clang-format (run: clang-format -i FILE):"
  echo "$bad" | sed 's/^/  /'
  exit 1
fi
echo "${#files[@]} files match .clang-format"
