#include "app/shell/frame/Restart.h"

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
pid_t g_started = 0;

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

BOOL RestartProgram(const std::string& startupFolder, const std::string& program) {
    const int fd = OpenLock();
    if (fd < 0) return FALSE;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Another restart is under way: wait for it to finish, start nothing.
        if (LockRetrying(fd, LOCK_EX) == 0) ::flock(fd, LOCK_UN);
        ::close(fd);
        return FALSE;
    }
    std::string self = program;
    if (self.empty()) {
        char own[PATH_MAX];
        const ssize_t n = ::readlink("/proc/self/exe", own, sizeof(own) - 1);
        if (n <= 0) {
            ::close(fd);
            return FALSE;
        }
        self.assign(own, static_cast<size_t>(n));
    }
    // The program by its absolute path with an argument vector: no shell and
    // no quoting of the path. It starts in the start-up folder, so it finds
    // its settings, plug-ins and sequences there even when this process's
    // working directory has gone elsewhere.
    char switchArg[sizeof(kRestartSwitch)];
    std::copy(std::begin(kRestartSwitch), std::end(kRestartSwitch), switchArg);
    char* argv[] = {self.data(), switchArg, nullptr};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (!startupFolder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, startupFolder.c_str());
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ::close(fd);
        return FALSE;
    }
    if (g_heldLock >= 0) ::close(g_heldLock);
    g_heldLock = fd;
    g_started = pid;
    return TRUE;
}

int RestartedProcess() { return static_cast<int>(g_started); }

void ReleaseRestartLock() {
    if (g_heldLock < 0) return;
    ::close(g_heldLock);
    g_heldLock = -1;
}

}  // namespace restart
