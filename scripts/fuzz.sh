#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a short while from its seed
# corpus. FUZZ_SECONDS sets how long each target runs.
#
# With --all, every target runs for FUZZ_SECONDS (600 unless set) side by
# side, one process (one core) each, from its seeds, the inputs kept from
# earlier findings and what earlier long runs added to its corpus; then a
# table gives per target the inputs run, the rate, the coverage, the corpus
# and the findings, with where each finding was saved. A finding fails the
# script. FUZZ_JOBS sets the build's jobs (all cores unless set). FUZZ_CORES
# names the cores the targets run on ("2-7", "0,2,4"; all unless set): each
# target has one of its own, and with more targets than cores they run in
# groups, one after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
all=0
if [ "${1:-}" = --all ]; then all=1; fi
seconds="${FUZZ_SECONDS:-$([ $all = 1 ] && echo 600 || echo 20)}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTELVANO_SANITIZE=ON -DTELVANO_FUZZ=ON -DTELVANO_FUZZ_SECONDS="$seconds"
cmake --build build-fuzz -j "${FUZZ_JOBS:-$(nproc)}" --target fuzzers
if [ $all = 0 ]; then
  ctest --test-dir build-fuzz -L fuzz --output-on-failure -j "$(nproc)"
  exit 0
fi

# The freed memory the address sanitizer holds back to catch a use after
# the free: 64 MB, many times what one input frees (the default of 256 MB
# makes every allocation touch memory no cache holds, and costs a third of
# the inputs a second). The memory it takes back from the quarantine stays
# with the process instead of going back to the system every few seconds:
# each input would otherwise fault those pages in again, zero-filled, which
# took a fifth to a third of the list targets' time (the checks are the
# same either way; the process keeps some 15 MB more).
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
runs="$PWD/build-fuzz/fuzz-runs"
cores=()
for part in $(tr ',' ' ' <<<"${FUZZ_CORES:-0-$(($(nproc) - 1))}"); do
  cores+=($(seq "${part%-*}" "${part#*-}"))
done
fuzzers=(build-fuzz/tests/*_fuzzer)
groups=$(((${#fuzzers[@]} + ${#cores[@]} - 1) / ${#cores[@]}))
echo "fuzzing every target for $seconds s on cores ${cores[*]} ($groups group(s));" \
  "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
pids=()
targets=()
for fuzzer in "${fuzzers[@]}"; do
  name="$(basename "$fuzzer")"
  smoke="build-fuzz/tests/$(sed 's/^reader_fuzzer$/document_fuzz_smoke/; s/_fuzzer$/_fuzz_smoke/' <<<"$name")"
  dir="$runs/$name"
  mkdir -p "$dir/corpus" "$dir/findings"
  rm -f "$dir/findings/"*
  "$smoke" --write-seeds "$dir/corpus"
  kept="tests/fuzz/findings/$name"
  extra=()
  if [ -d "$kept" ]; then extra=("$kept"); fi
  # A group that fills every core ends before the next begins.
  if [ ${#pids[@]} = ${#cores[@]} ]; then
    for pid in "${pids[@]}"; do wait "$pid" || true; done
    pids=()
  fi
  core="${cores[${#pids[@]}]}"
  # The processor time it had, besides the wall-clock time: on a shared
  # machine the inputs per processor second are what one core of its own
  # would run.
  (
    TIMEFORMAT='%U %S'
    { time taskset -c "$core" "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$dir/findings/" "$dir/corpus" "${extra[@]}" >"$dir/log" 2>&1; } 2>"$dir/cpu"
  ) &
  pids+=($!)
  targets+=("$name")
done
for pid in "${pids[@]}"; do wait "$pid" || true; done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

failed=0
printf '%-18s %11s %9s %11s %6s %8s %20s  %s\n' target inputs "inputs/s" "per cpu s" cov features corpus findings
for name in "${targets[@]}"; do
  dir="$runs/$name"
  stat() { sed -n "s/^stat::$1: *//p" "$dir/log" | tail -1; }
  status="$(grep -E '^#[0-9]+' "$dir/log" | grep 'cov:' | tail -1)"
  field() { sed -n "s/.* $1: \([^ ]*\).*/\1/p" <<<"$status"; }
  findings=("$dir/findings/"*)
  if [ -e "${findings[0]}" ]; then
    failed=1
    where="${#findings[@]} in $dir/findings"
  else
    where=none
  fi
  inputs="$(stat number_of_executed_units)"
  percpu="$(awk -v n="${inputs:-0}" '{ t = $1 + $2; if (t > 0) printf "%d", n / t; }' "$dir/cpu" 2>/dev/null)"
  printf '%-18s %11s %9s %11s %6s %8s %20s  %s\n' "$name" "${inputs:--}" "$(stat average_exec_per_sec)" \
    "${percpu:--}" "$(field cov)" "$(field ft)" "$(field corp)" "$where"
  if [ -e "${findings[0]}" ]; then
    for f in "${findings[@]}"; do echo "    $f"; done
    # A slow input has no error line; the table goes on either way.
    { grep -E '^(==[0-9]+==ERROR|SUMMARY|invariant broken|Slowest unit)' "$dir/log" || true; } | head -3 | sed 's/^/    /'
  fi
done
echo "logs and corpora: $runs"
exit $failed
