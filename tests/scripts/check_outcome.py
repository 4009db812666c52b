"""How the tests of the project's checks judge one run of a check: its exit
status (1 when it should name a fault, else 0) and the tests it named."""


def judge(name, run, named, listed, matched):
    """Prints ok or FAILED for the case name; True when it failed. run is the
    check's finished process, named the tests it should name, listed those
    it named, matched whether the two agree."""
    expected_status = 1 if named else 0
    if run.returncode != expected_status or not matched:
        print(f"FAILED: {name}: status {run.returncode} (expected {expected_status}), "
              f"named {listed} (expected {named}); output:\n{run.stdout}{run.stderr}")
        return True
    print(f"ok: {name}")
    return False
