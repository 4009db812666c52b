#!/usr/bin/env python3
"""Every test can be picked by its name (ctest -R, --gtest_filter), and its
name says what it tests:

- each GoogleTest program lists the same names at every start (a name made
  from an address differs from one start to the next): now as when the
  build registered its tests, or, for a program CTest runs as one test,
  twice running;
- no case of a parameterized or typed test is named by its index (its name
  generator is missing: tests/casenames/CaseName.h);
- each test CTest runs from such a program is registered by the name the
  program gives it, not with the printed value of its parameter, which for
  a structure or a pointer holds the bytes of addresses;
- no name CTest knows holds anything but letters, digits and "_./-".

A program not built yet is left out, as are CTest's stand-ins for one.

    stable_test_names.py <ctest> <build folder> <file of the test programs>
"""
import json
import os
import re
import subprocess
import sys

READABLE = re.compile(r"^[A-Za-z0-9_./-]+$")
INDEX = re.compile(r"/[0-9]+(?=[./]|$)")


def listed_names(program):
    """The full names (suite.test) the program lists, in its order."""
    # A listing leaks nothing worth the leak check's time at its exit.
    env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
    listing = subprocess.run([program, "--gtest_list_tests"], check=True, capture_output=True,
                             text=True, timeout=120, env=env).stdout
    names, suite = [], ""
    for line in listing.splitlines():
        bare = line.split("#", 1)[0].rstrip()
        if not bare.strip():
            continue
        if line.startswith(" "):
            names.append(suite + bare.strip())
        else:
            suite = bare
    return names


def program_faults(program, registered):
    """The faults of the names the program lists; registered: the tests
    CTest runs of it, by the names its listing at build time gave them,
    which count as a listing of an earlier start (none: it is listed twice)."""
    names = listed_names(program)
    earlier = set(registered) if registered else set(listed_names(program))
    faults = []
    for name in names:
        if name not in earlier:
            faults.append((name, "changes from one listing to the next"))
        elif not READABLE.match(name):
            faults.append((name, "holds characters other than letters, digits and \"_./-\""))
        elif INDEX.search(name):
            faults.append((name, "a case named by its index: its instantiation names no cases"))
    return faults


def registrations(ctest, build):
    """CTest's tests: name, program and the GoogleTest filter it runs (or None)."""
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True, timeout=120).stdout
    tests = []
    for test in json.loads(listing)["tests"]:
        command = test.get("command", [])
        runs = [arg[len("--gtest_filter="):] for arg in command if arg.startswith("--gtest_filter=")]
        if not test["name"].endswith("_NOT_BUILT"):
            tests.append((test["name"], command[0] if command else "", runs[0] if runs else None))
    return tests


def registration_faults(tests):
    faults = []
    for name, _, runs in tests:
        if runs is not None and name != runs.replace("DISABLED_", ""):
            faults.append((name, f"registered under another name than the test it runs, {runs}"))
        elif not READABLE.match(name):
            faults.append((name, "holds characters other than letters, digits and \"_./-\""))
    return faults


ctest, build, programs_file = sys.argv[1:4]
with open(programs_file) as f:
    programs = [line.strip() for line in f if line.strip()]
built = [p for p in programs if os.access(p, os.X_OK)]
tests = registrations(ctest, build)
faults = registration_faults(tests)
for program in built:
    registered = [runs for _, runs_program, runs in tests if runs is not None and runs_program == program]
    faults += [(f"{os.path.basename(program)}: {name}", why) for name, why in program_faults(program, registered)]
if faults:
    print("Test names that cannot be picked or do not say what they test:")
    for name, why in faults:
        print(f"  {name}\n      {why}")
    sys.exit(1)
print(f"{len(built)} test programs ({len(programs) - len(built)} not built), every name stable and readable")
