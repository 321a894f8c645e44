#!/usr/bin/env bash
# Builds the autopilot (optimised) and plays stages 1-30 of the game headless from a new account, printing
# one line per try. Arguments go to the autopilot: bash scripts/autopilot.sh --stages 12 --seed 3
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target autopilot -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))"
exec ./build/release/tools/autopilot "$@"
