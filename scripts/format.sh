#!/usr/bin/env bash
# Formats the tree's C++ files with the repository's .clang-format, or with "check" only says which files
# differ (exit 1), as CI does. The files are the ones git tracks, so nothing under build/ is touched, but
# for the layer guard's fixture, whose includes stand on the lines its test names.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh format
mapfile -t files < <(git ls-files '*.cpp' '*.h' ':!:tests/layers/fixture/*')
if [ "${1:-}" = "check" ]; then
  bad=()
  for f in "${files[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    echo "These files differ from .clang-format (bash scripts/format.sh formats them):"
    printf '  %s\n' "${bad[@]}"
    exit 1
  fi
  echo "format: ${#files[@]} files as .clang-format has them"
else
  clang-format -i "${files[@]}"
fi
