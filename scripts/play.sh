#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Arguments go to the game: bash scripts/play.sh --help
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target app fogrunner-admin -j"$(nproc)"
exec ./build/release/app/fogrunner "$@"
