// The restart after a language change. The old instance holds a lock file
// while it ends; the new one, started with "--TelvanoRestart", waits for that
// lock before it reads the settings, so it sees what the old one wrote.
#pragma once

#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace restart {

constexpr char kRestartSwitch[] = "--TelvanoRestart";

// The lock file that stands for the restart mutex (one per user).
std::string LockFilePath();

// True when the switch occurs in one of the arguments (case-sensitive).
BOOL IsRestartInstance(const std::vector<std::string>& args);
// Waits until no old instance holds the lock.
void WaitForPreviousInstance();
// Takes the lock (kept until ReleaseRestartLock or the end of this process)
// and starts the program again by its absolute path with the restart switch,
// in the start-up folder as its working directory, whatever folder this
// process is in. program names the program to start; empty: this process's
// own. FALSE when another restart holds the lock (after waiting for it) or
// the start failed.
BOOL RestartProgram(const std::string& startupFolder, const std::string& program = {});
// The process the last successful RestartProgram started (0: none).
int RestartedProcess();
// Lets the new instance go on: called once this instance has written what
// it leaves behind (its settings), as it ends.
void ReleaseRestartLock();

}  // namespace restart
