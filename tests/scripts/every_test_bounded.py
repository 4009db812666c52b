#!/usr/bin/env python3
"""Every test CTest knows of has a time-out of its own (cmake/Telvano.cmake),
so that a test that hangs ends as a failure with its name: a test
registered without one, or with one of zero or less (which CTest takes for
no time-out at all), fails this check by name. A program whose tests are
not listed yet (not built) is left out.

    every_test_bounded.py <ctest> <build folder>
"""
import json
import subprocess
import sys


def bound(test):
    """The test's time-out in seconds, or None without one."""
    for p in test.get("properties", []):
        if p["name"] == "TIMEOUT":
            try:
                return float(p["value"])
            except (TypeError, ValueError):
                return None
    return None


ctest, build = sys.argv[1:3]
listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                         check=True, capture_output=True, text=True).stdout
tests = [t for t in json.loads(listing)["tests"] if not t["name"].endswith("_NOT_BUILT")]
unbounded = [t["name"] for t in tests if (bound(t) or 0) <= 0]
if unbounded:
    print("Tests without a time-out above zero:\n  " + "\n  ".join(unbounded))
    sys.exit(1)
print(f"{len(tests)} tests, each with a time-out")
