#!/usr/bin/env python3
"""The time-out check against small CMake projects of its own: the real
CTest lists their tests, some registered with a time-out, some without one,
some with one that CTest takes for none (zero, below zero). The check must
name each unbounded test, and no other, and pass a project bounded
throughout.

    every_test_bounded_test.py <check> <cmake> <ctest>
"""
import subprocess
import sys
import tempfile
from pathlib import Path

from check_outcome import judge

check, cmake, ctest = sys.argv[1:4]


def project(folder, timeouts):
    """A project of one test per entry of timeouts (name: seconds, or None
    for a test registered without a time-out), configured in folder/build."""
    lines = ["cmake_minimum_required(VERSION 3.16)", "project(bounds NONE)", "enable_testing()"]
    for name, seconds in timeouts.items():
        lines.append(f"add_test(NAME {name} COMMAND {cmake} -E true)")
        if seconds is not None:
            lines.append(f"set_tests_properties({name} PROPERTIES TIMEOUT {seconds})")
    (folder / "CMakeLists.txt").write_text("\n".join(lines) + "\n")
    subprocess.run([cmake, "-S", str(folder), "-B", str(folder / "build")],
                   check=True, capture_output=True, timeout=120)
    return folder / "build"


cases = [
    # name, the project's tests, the tests the check must name
    ("every test bounded", {"quick": 60, "slow": 1200, "fraction": 0.5}, []),
    ("a test without a time-out", {"quick": 60, "unbounded": None}, ["unbounded"]),
    ("a time-out of zero", {"quick": 60, "zero": 0}, ["zero"]),
    ("a time-out below zero", {"negative": -5, "quick": 60}, ["negative"]),
    ("a test not built is left out", {"quick": 60, "later_NOT_BUILT": None}, []),
]
failures = 0
for name, timeouts, named in cases:
    with tempfile.TemporaryDirectory() as work:
        build = project(Path(work), timeouts)
        run = subprocess.run([sys.executable, check, ctest, str(build)],
                             capture_output=True, text=True, timeout=120)
        listed = [line.strip() for line in run.stdout.splitlines() if line.startswith("  ")]
        failures += judge(name, run, named, listed, sorted(listed) == sorted(named))
sys.exit(1 if failures else 0)
