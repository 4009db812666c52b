#!/usr/bin/env bash
# Builds the benchmarks in a Release build of their own (build-rel) and runs
# them all: the run's reply latency, processor time while waiting, how soon
# a slow GPIB reply is seen, a Stop during a wait and the station's own
# share of a run's time (run_bench); the report view at production scale,
# the start-up scan and the close of the program (shell_bench, under Xvfb
# when there is no display). Then the figures with goals, in one summary.
# Their goals are ratios measured within the same run: on a busy machine
# the times themselves vary from run to run (the summary shows the load).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-rel -j "${BENCH_JOBS:-$(nproc)}" --target run_bench shell_bench telvano
export TELVANO_BIN_DIR="$PWD/build-rel/bin"
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
build-rel/tests/run_bench --benchmark_out="$results/run.json" --benchmark_out_format=json
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build-rel/tests/shell_bench \
    --benchmark_out="$results/shell.json" --benchmark_out_format=json
else
  build-rel/tests/shell_bench --benchmark_out="$results/shell.json" --benchmark_out_format=json
fi
python3 - "$results/run.json" "$results/shell.json" <<'PY'
import json, os, sys

runs = {}
for path in sys.argv[1:]:
    for b in json.load(open(path))["benchmarks"]:
        runs[b["name"]] = b

def find(prefix):
    return [b for name, b in runs.items() if name.startswith(prefix) and not b.get("error_occurred")]

def line(text, value, goal, ok):
    print(f"  {text:<58} {value:>12}   goal {goal:<14} {'met' if ok else 'NOT MET'}")

print()
print(f"Goals (load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores):")
# A benchmark that ended with an error has no figures: what it named instead.
for name, b in runs.items():
    if b.get("error_occurred"):
        print(f"  {name}: no figures: {b.get('error_message', '')}")
for b in find("BM_HeldGpibRepliesSeen"):
    r = b["srq_to_driver_wait"]
    line("slow GPIB replies, service request to driver wait", f"{r:.4f}x", "<= 1.002x", r <= 1.002)
    print(f"    median of {b['rounds']:.0f} rounds, {b['srq_to_driver_wait_min']:.4f}x to "
          f"{b['srq_to_driver_wait_max']:.4f}x")
    print(f"    a ready reply taken after: {b['srq_seen_later_per_reply_ms']:.3f} ms waiting for the request, "
          f"{b['driver_wait_seen_later_per_reply_ms']:.3f} ms waiting in the driver, "
          f"{b['polls_seen_later_per_reply_ms']:.2f} ms with polls")
for b in find("BM_CpuWhileAwaitingAReply"):
    c = b["cpu_percent_of_a_core"]
    line("processor time while a GPIB reply takes 1 s", f"{c:.4f} %", "<= 0.2 %", c <= 0.2)
    print(f"    polled: {b['polled_cpu_percent']:.4f} %, a bare thread waiting: {b['bare_wait_percent']:.4f} %")
    print(f"    the run's threads measured: {b.get('label', '')}")
for b in find("BM_StationShareOfTestTime"):
    s = b["station_share_percent"]
    # Below zero the instruments' time taken off exceeds the run: the figure proves nothing.
    line(f"station's share, {b.get('label', b['name'])}", f"{s:.2f} %", "<= 1 %", 0 <= s <= 1.0)
    print(f"    per DUT after the first ({b.get('duts_measured', 1):.0f} measured); the first DUT after start-up: "
          f"{b.get('first_dut_share_percent', 0):.2f} % ({b.get('first_dut_station_ms', 0):.1f} ms)")
    print(f"    run {b['run_ms']:.0f} ms: item waits {b['item_waits_ms']:.0f}, GPIB bus {b['gpib_bus_ms']:.0f}, "
          f"tester answers {b['tester_answers_ms']:.0f}, station {b['station_ms']:.1f}")
for b in find("BM_StationShareOnAPseudoTerminal"):
    s = b["station_share_percent"]
    line(f"station's share, {b.get('label', b['name'])} on a pseudo-terminal", f"{s:.2f} %", "<= 1 %",
         0 <= s <= 1.0)
    print(f"    {b['duts_measured']:.0f} DUTs from {b['lowest_dut_share_percent']:.2f} to "
          f"{b['highest_dut_share_percent']:.2f} %; the first after start-up {b['first_dut_share_percent']:.2f} %")
    print(f"    run {b['run_ms']:.0f} ms: item waits {b['item_waits_ms']:.0f}, GPIB bus {b['gpib_bus_ms']:.0f}, "
          f"waits for the tester's replies {b['reply_waits_ms']:.0f} ({b['reply_wait_per_query_us']:.0f} us a query, "
          f"its answer {b['tester_answer_per_query_us']:.0f}), station {b['station_ms']:.1f} "
          f"({b['station_per_command_us']:.2f} us a command)")
    print(f"    on the port: {b['writes']:.0f} writes of {b['write_us']:.1f} us, {b['data_reads']:.0f} reads of "
          f"{b['data_read_us']:.1f} us, {b['waits']:.0f} waits; beyond a bare round trip "
          f"{b['empty_reads']:.0f} empty reads of {b['empty_read_us']:.1f} us and {b['purges']:.0f} purges of "
          f"{b['purge_us']:.1f} us")
for b in find("BM_ClosingTheProgram"):
    ms = b["close_to_end_ms"]
    saved = b["settings_saved_completely"] == 1
    line("closing the program, close to process end", f"{ms:.0f} ms", "<= 300 ms", ms <= 300 and saved)
    print(f"    settings saved completely: {'yes' if saved else 'NO'}; "
          f"a bare toolkit frame: {b['bare_frame_close_to_end_ms']:.0f} ms")
PY
