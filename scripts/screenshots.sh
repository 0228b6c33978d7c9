#!/usr/bin/env bash
# Takes the README's pictures (docs/img/*.png) from the running program on a
# virtual X server: the main window with two point sources in each display
# mode and a window of each observer kind. Rerun it after changing how
# anything looks.
#
#   scripts/screenshots.sh            # build folder "build" (as make uses)
#   BUILD_DIR=mybuild scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${BUILD_DIR:-build}"
OUT="${OUT:-docs/img}"

make setup
[ -f "$BUILD_DIR/build.ninja" ] || cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" -j "$(nproc)" --target test_e2e

mkdir -p "$OUT"
ONDARIUM_SCREENSHOT_DIR="$(realpath "$OUT")" \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$BUILD_DIR/bin/test_e2e" --gtest_filter='Screenshots.*'
ls -1 "$OUT"/*.png
