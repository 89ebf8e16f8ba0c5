#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset, clang with libFuzzer, ASan and UBSan), runs each
# over its committed seed corpus, then fuzzes each afresh for FUZZ_SECONDS (30 by default)
# from a scratch copy of that corpus, so the committed corpus never changes. Any crash, leak,
# input that runs for two minutes or takes 4 GB fails the run; the input that caused it is
# kept in build-fuzz/findings/. (Some true estimations take several seconds under the
# sanitizers, which the window shows with its progress dialog.)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
seconds=${FUZZ_SECONDS:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzzers

scratch=build-fuzz/corpus-run
findings=build-fuzz/findings
rm -rf "$scratch"
mkdir -p "$findings"
status=0
for source in fuzz/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  target=build-fuzz/fuzz/$name
  seeds=fuzz/corpus/$name
  log=build-fuzz/$name.log
  echo "== $name: the seed corpus, then ${seconds} s of fresh inputs"
  mkdir -p "$scratch/$name"
  cp -r "$seeds"/. "$scratch/$name"/
  if ! "$target" -runs=0 -artifact_prefix="$findings/$name-" "$seeds" >"$log" 2>&1 ||
    ! "$target" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$findings/$name-" "$scratch/$name" >>"$log" 2>&1; then
    echo "run-fuzzers: $name failed; its log is $log" >&2
    tail -n 40 "$log" >&2
    status=1
    continue
  fi
  grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec' "$log" | tr '\n' ' '
  echo
done
exit $status
