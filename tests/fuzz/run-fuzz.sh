#!/bin/sh
# Runs one fuzz target over its corpus: what it found in earlier runs (WORK/corpus, where
# new finds go too) and its seed folders. A crash, leak, sanitizer report or input slower
# than the time-out fails the run and leaves the input in WORK. ZUB_FUZZ_SECONDS (default
# 10) is how long it runs; ZUB_FUZZ_SEED (default 1) fixes its course, 0 picks a new one.
# Usage: run-fuzz.sh TARGET WORK [SEED_FOLDER...]
set -eu
target=$1
work=$2
shift 2
mkdir -p "$work/corpus"
exec "$target" -seed="${ZUB_FUZZ_SEED:-1}" -max_total_time="${ZUB_FUZZ_SECONDS:-10}" \
  -timeout=30 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" "$@"
