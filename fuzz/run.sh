#!/usr/bin/env bash
# Builds the file-reader fuzzers with clang in build-fuzz/ and runs each for a bounded time.
#   fuzz/run.sh [seconds per reader, default 60]
# Crashing inputs land in build-fuzz/crashes/<reader>/; keep each one as a regression fixture in
# tests/fixtures/fuzz/<reader>/ so the normal tests read it again.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUENNEL_FUZZ=ON -DQUENNEL_BUILD_TESTS=OFF -DQUENNEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_brainstorm_file fuzz_analyze_file fuzz_question_files

status=0
for reader in brainstorm_file analyze_file question_files; do
  corpus="$build/corpus/$reader"
  crashes="$build/crashes/$reader"
  mkdir -p "$corpus" "$crashes"
  seeds=()
  for folder in "fuzz/seeds/$reader" "tests/fixtures/fuzz/$reader"; do
    [ -d "$folder" ] && seeds+=("$folder")
  done
  [ "$reader" = question_files ] && seeds+=(data)
  echo "== $reader: ${seconds}s"
  if ! "$build/bin/fuzz_$reader" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -max_len=16384 \
      -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 2>"$build/$reader.log"; then
    status=1
    echo "   found a failing input, see $build/$reader.log and $crashes/"
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+.*DONE)' "$build/$reader.log" || true
done
exit "$status"
