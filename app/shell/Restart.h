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
// Takes the lock (kept until this process ends) and starts the program
// again by its absolute path with the restart switch. FALSE when another
// restart holds the lock (after waiting for it) or the start failed.
BOOL RestartProgram();

}  // namespace restart
