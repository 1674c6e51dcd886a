#!/usr/bin/env bash
# Speed and weight of the game in a real window, beside a bare Xlib program, on a virtual X server:
# start to first frame, peak resident memory, a click's disc and the worker's moves on screen.
# BUILD_DIR picks the (release) build directory.
set -euo pipefail
cd "$(dirname "$0")/../../.."
scripts/deps
build=${BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vorpek bare_xlib frame_probe -j "$(nproc)"
exec "$build/tests/e2e/frame_probe" "$build/shell/vorpek" "$build/tests/e2e/bare_xlib"
