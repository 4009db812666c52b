/*
 * Reads a whole file into a string and tells whether a path can be opened or is a folder. Each
 * function asks memoryfiles first, and a path held there never reaches the file system.
 */
#include "platform/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/memoryfiles.h"

namespace platform {

bool ReadWholeFile(const std::string& nativePath, std::string& text, size_t room) {
    text.clear();
    if (memoryfiles::Holds(nativePath)) {
        if (memoryfiles::Read(nativePath, text, room)) return true;
        errno = ENOENT;
        return false;
    }
    const int fd = open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A size the system does not know (0, as for files of /proc) grows.
    struct stat st;
    const size_t expected = fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    text.reserve(expected + room + 1);
    // The extra byte lets the end show without growing: for 100 bytes the buffer is 101, so after
    // 100 are read the next read still has room and returns 0.
    text.resize(expected + 1);
    size_t used = 0;
    bool ok = true;
    for (;;) {
        // A read into no space would return 0 and pass for the end of the file, so a full buffer
        // doubles first.
        if (used == text.size()) text.resize(2 * used);
        const ssize_t n = read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        used += static_cast<size_t>(n);
    }
    // Saved because close may overwrite errno.
    const int readError = errno;
    close(fd);
    text.resize(ok ? used : 0);
    if (!ok) errno = readError;
    return ok;
}

bool CanOpenForReading(const std::string& nativePath) {
    if (memoryfiles::Holds(nativePath)) return memoryfiles::Exists(nativePath);
    const int fd = open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool IsFolder(const std::string& nativePath) {
    if (memoryfiles::Holds(nativePath)) return false;
    struct stat st;
    return stat(nativePath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace platform
