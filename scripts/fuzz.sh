#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one for a fixed time from its seeds under fuzz/corpus/.
#   bash scripts/fuzz.sh [SECONDS] [TARGET ...]     (default: 20 s each, every target)
# New inputs that reach new code are kept in build/fuzz/corpus/<target>/ (not in the tree), so a longer
# run goes on from what earlier runs found. A crash or a broken property stops with a non-zero exit and
# leaves the input that did it in build/fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_design_tables fuzz_user_row fuzz_device_store fuzz_replay
                                     fuzz_command_line fuzz_time_text fuzz_outbox_codec)

bash scripts/deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p build/fuzz/crashes
failed=0
for t in "${targets[@]}"; do
  work="build/fuzz/corpus/$t"
  mkdir -p "$work"
  log="build/fuzz/$t.log"
  if ./build/fuzz/fuzz/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="build/fuzz/crashes/$t-" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $t: $runs runs in ${seconds} s, no failure"
  else
    echo "fuzz $t: FAILED (last lines of $log below; the input is in build/fuzz/crashes/)"
    tail -n 40 "$log"
    failed=1
  fi
done
exit "$failed"
