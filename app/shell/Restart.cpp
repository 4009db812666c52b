#include "app/shell/Restart.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

extern char** environ;

namespace restart {

namespace {

// The descriptor of the held lock; it stays open (and locked) until the
// process ends, so the new instance goes on only after this one is gone.
int g_heldLock = -1;

int OpenLock() { return ::open(LockFilePath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); }

int LockRetrying(int fd, int operation) {
    int rc;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

}  // namespace

std::string LockFilePath() {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    std::string base = dir && *dir ? dir : "/tmp";
    return base + "/Telvano_Restarting_MUTEX-" + std::to_string(::getuid()) + ".lock";
}

BOOL IsRestartInstance(const std::vector<std::string>& args) {
    for (const std::string& arg : args)
        if (arg.find(kRestartSwitch) != std::string::npos) return TRUE;
    return FALSE;
}

void WaitForPreviousInstance() {
    const int fd = OpenLock();
    if (fd < 0) return;
    if (LockRetrying(fd, LOCK_EX) == 0) ::flock(fd, LOCK_UN);
    ::close(fd);
}

BOOL RestartProgram() {
    const int fd = OpenLock();
    if (fd < 0) return FALSE;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Another restart is under way: wait for it to finish, start nothing.
        if (LockRetrying(fd, LOCK_EX) == 0) ::flock(fd, LOCK_UN);
        ::close(fd);
        return FALSE;
    }
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0) {
        ::close(fd);
        return FALSE;
    }
    self[n] = '\0';
    // The program by its absolute path with an argument vector: no shell and
    // no quoting of the path.
    char switchArg[sizeof(kRestartSwitch)];
    std::copy(std::begin(kRestartSwitch), std::end(kRestartSwitch), switchArg);
    char* argv[] = {self, switchArg, nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) {
        ::close(fd);
        return FALSE;
    }
    if (g_heldLock >= 0) ::close(g_heldLock);
    g_heldLock = fd;
    return TRUE;
}

}  // namespace restart
