#!/bin/bash
# Installs what the game needs (Debian 12, as root), builds it, then plays it or runs
# every test.  Usage: ./build.sh play | test | leaks | fuzz [SECONDS]
set -euo pipefail
cd "$(dirname "$0")"

# Every Debian package the build, the data generators and the tests use: one list.
PACKAGES=(
  build-essential cmake pkg-config clang-format
  libgtest-dev libgmock-dev
  libsdl1.2-dev
  libgl-dev libglu1-mesa-dev
  libx11-dev xvfb xauth
  libopenmpt-dev libvorbis-dev
  libfreetype-dev libpng-dev libjpeg62-turbo-dev libcairo2-dev
  fonts-play
  clang libclang-rt-14-dev llvm lld
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -o DPkg::Lock::Timeout=300
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
      -o DPkg::Lock::Timeout=300 "${missing[@]}"
  fi
}

build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$(nproc)"
}

# The checked build: clang with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the test that made it, and the fuzz targets.
build_checked() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUB_SANITIZE=ON \
    -DZUB_BENCHMARKS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  cmake --build build-asan -j "$(nproc)"
}

# Runs the tests of one build folder; more ctest arguments may follow.
run_tests() {
  local folder=$1
  shift
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    env SDL_AUDIODRIVER=dummy \
    ctest --test-dir "$folder" --output-on-failure -j "$(nproc)" "$@"
}

case "${1:-}" in
  play)
    install_missing
    build
    exec ./build/ZubBrovane/ZubBrovane
    ;;
  test)
    install_missing
    build
    run_tests build --timeout 600
    build_checked
    # The leak check stops every thread of a test through ptrace at its exit, and that stop
    # fails now and then when many window tests end at once, failing a sound test; the suite
    # runs without it and `./build.sh leaks` runs it one test at a time.
    ASAN_OPTIONS=detect_leaks=0 run_tests build-asan --timeout 600
    ;;
  leaks)
    install_missing
    build_checked
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" env SDL_AUDIODRIVER=dummy \
      ctest --test-dir build-asan --output-on-failure -j 1 --timeout 600
    ;;
  fuzz)
    # Every fuzz target for SECONDS (default 600) each, on a new course every run.
    seconds=${2:-600}
    install_missing
    build_checked
    ZUB_FUZZ_SECONDS=$seconds ZUB_FUZZ_SEED=0 run_tests build-asan -L fuzz --timeout $((seconds + 300))
    ;;
  *)
    echo "usage: $0 play | test | leaks | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
