#!/usr/bin/env bash
# Sets up, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
bash ./build.sh
export QT_QPA_PLATFORM=offscreen
export QT_AUDIO_BACKEND=none
ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)"
