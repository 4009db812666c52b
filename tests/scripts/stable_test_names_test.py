#!/usr/bin/env python3
"""The test-name check against stand-ins of test programs (scripts that
print a GoogleTest listing, one of them a new name at every start) and
small CMake projects that register their tests as the build does: under
the name the program lists, or under another. The check must name each
faulty test, and no other, and pass where every name is sound.

    stable_test_names_test.py <check> <cmake> <ctest>
"""
import subprocess
import sys
import tempfile
from pathlib import Path

from check_outcome import judge

check, cmake, ctest = sys.argv[1:4]

SOUND = """Adapters/BothAdapters.
  ReadTimesOut/Busadapt1  # GetParam() = 0x55d04a2c pointing to "Busadapt1"
  ReadTimesOut/Busadapt2  # GetParam() = 0x55d04a3c pointing to "Busadapt2"
RunTest.
  StopOnFailure
  GotoTestEnd
"""
BY_INDEX = """Switches/AutostartWindowTest.
  RunsOnlyTheSequenceNamedWhole/0  # GetParam() = 56-byte object <60-B6 5E-C9 87-55 00-00>
  RunsOnlyTheSequenceNamedWhole/SequenceLoadedInPart  # GetParam() = 56-byte object <C0-70 60-C9>
"""
TYPED_BY_INDEX = """Readers/0.  # TypeParam = int
  ReadsBack
"""
# A name made of an address: another at every start of the program.
BY_ADDRESS = "Cases/PluginTest.\n  Registers/p{address}\n  Registers/Wrapup\n"


def program(folder, name, listing):
    """A stand-in test program printing the listing (with a new address
    where it says {address}); its path."""
    path = folder / name
    path.write_text("#!/usr/bin/env python3\nimport random, sys\n"
                    f"sys.stdout.write({listing!r}.replace('{{address}}', '%x' % random.getrandbits(48)))\n")
    path.chmod(0o755)
    return path


def project(folder, registered, paths):
    """A project whose tests are registered as given: CTest name, the
    stand-in program it runs (None: none of them) and the test it runs of
    it (None: the whole program)."""
    lines = ["cmake_minimum_required(VERSION 3.19)", "project(names NONE)", "enable_testing()"]
    for name, (runs_program, runs) in registered.items():
        command = str(paths[runs_program]) if runs_program else f"{cmake} -E true"
        filter_arg = f' "--gtest_filter={runs}"' if runs else ""
        lines.append(f'add_test(NAME "{name}" COMMAND {command}{filter_arg})')
    (folder / "CMakeLists.txt").write_text("\n".join(lines) + "\n")
    subprocess.run([cmake, "-S", str(folder), "-B", str(folder / "build")],
                   check=True, capture_output=True, timeout=120)
    return folder / "build"


READS = "Adapters/BothAdapters.ReadTimesOut/"
cases = [
    # name, the programs' listings, the tests registered (name: program,
    # test), the names the check must give
    ("sound names", {"sound": SOUND},
     {READS + "Busadapt1": ("sound", READS + "Busadapt1"), READS + "Busadapt2": ("sound", READS + "Busadapt2"),
      "RunTest.StopOnFailure": ("sound", "RunTest.StopOnFailure"),
      "RunTest.GotoTestEnd": ("sound", "RunTest.GotoTestEnd"),
      "settings_planted_smoke_read-back": (None, None)}, []),
    ("a program run as one test", {"sound": SOUND}, {"sound_tests": ("sound", None)}, []),
    ("a case named by its index", {"sound": SOUND, "autostart": BY_INDEX}, {},
     ["autostart: Switches/AutostartWindowTest.RunsOnlyTheSequenceNamedWhole/0"]),
    ("a typed test named by its index", {"typed": TYPED_BY_INDEX}, {}, ["typed: Readers/0.ReadsBack"]),
    ("a name that changes from start to start", {"plugins": BY_ADDRESS}, {},
     ["plugins: Cases/PluginTest.Registers/p"]),
    ("a name that changed since the build registered it", {"plugins": BY_ADDRESS},
     {"Cases/PluginTest.Registers/p55d04a2c": ("plugins", "Cases/PluginTest.Registers/p55d04a2c"),
      "Cases/PluginTest.Registers/Wrapup": ("plugins", "Cases/PluginTest.Registers/Wrapup")},
     ["plugins: Cases/PluginTest.Registers/p"]),
    ("registered with the printed value", {},
     {"Cases/T.Run/Named  # GetParam() = 0x55d04a2c": (None, "Cases/T.Run/Named"),
      "Cases/T.Run/Other": (None, "Cases/T.Run/Other")},
     ["Cases/T.Run/Named  # GetParam() = 0x55d04a2c"]),
    ("registered under a byte dump", {},
     {"Cases/T.Run/<8-byte object <60-B6 5E-C9>>": (None, "Cases/T.Run/0")},
     ["Cases/T.Run/<8-byte object <60-B6 5E-C9>>"]),
    ("a name with a space", {}, {"smoke read back": (None, None)}, ["smoke read back"]),
    ("a program not built is left out", {"sound": SOUND, "later": None}, {}, []),
]
failures = 0
for name, listings, registered, named in cases:
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        paths = {p: program(work, p, text) if text is not None else work / p for p, text in listings.items()}
        (work / "project").mkdir()
        build = project(work / "project", registered, paths)
        programs_file = work / "programs.txt"
        programs_file.write_text("".join(f"{p}\n" for p in paths.values()))
        run = subprocess.run([sys.executable, check, ctest, str(build), str(programs_file)],
                             capture_output=True, text=True, timeout=120)
        listed = [line[2:] for line in run.stdout.splitlines()
                  if line.startswith("  ") and not line.startswith("   ")]
        # A name made of an address is matched up to its address.
        matched = len(listed) == len(named) and all(got.startswith(want) if want.endswith("/p") else got == want
                                                      for got, want in zip(sorted(listed), sorted(named)))
        failures += judge(name, run, named, listed, matched)
sys.exit(1 if failures else 0)
