#include "platform/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/memoryfiles.h"
#include "platform/paths.h"

namespace platform {
namespace {

std::atomic<unsigned> g_counter{0};

// The fuzzing build replaces its scratch files many thousand times a second,
// where nothing has to outlive a crash of the machine: it leaves the
// flushes out. Every other build flushes each replacement to its disk.
#ifdef TELVANO_FUZZING_BUILD
constexpr bool kFlushToDisk = false;
#else
constexpr bool kFlushToDisk = true;
#endif

// The folder that holds the file: the working directory for a name alone.
std::string FolderOf(const std::string& path) {
    std::string folder = SplitPath(path).folder;
    return folder.empty() ? "." : folder;
}

// The file a symbolic link points to, so the link itself survives the save.
std::string FollowLink(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return path;
    return resolved;
}

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail() {
    m_failed = true;
    // The system's reason alone: the messages name the file themselves, and
    // the temporary file beside it is nothing the operator knows of.
    m_error = std::strerror(errno);
    return false;
}

bool AtomicFile::Open(std::string_view path) {
    Discard();
    m_failed = false;
    m_error.clear();
    m_target = ResolvePath(path);
    if (memoryfiles::Holds(m_target)) {
        m_inMemory = true;
        return true;
    }
    m_target = FollowLink(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temp = m_target + ".~" + std::to_string(getpid()) + "-" + std::to_string(g_counter++);
        // 0666 lets the umask decide for a new file, as for any file created.
        m_fd = open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0 || errno != EEXIST) break;
    }
    if (m_fd < 0) {
        Fail();
        m_temp.clear();
        return false;
    }
    struct stat st;
    if (stat(m_target.c_str(), &st) == 0) fchmod(m_fd, st.st_mode & 07777);
    return true;
}

bool AtomicFile::Write(const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    if (m_inMemory) {
        m_content.append(p, size);
        return true;
    }
    if (m_fd < 0 || m_failed) return false;
    while (size > 0) {
        ssize_t n = write(m_fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail();
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool AtomicFile::Commit() {
    if (m_inMemory) {
        memoryfiles::Store(m_target, m_content);
        Discard();
        return true;
    }
    if (m_fd < 0) return false;
    if (m_failed) {
        Discard();
        return false;
    }
    if (kFlushToDisk && fsync(m_fd) != 0) {
        Fail();
        Discard();
        return false;
    }
    int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0) {
        Fail();
        unlink(m_temp.c_str());
        m_temp.clear();
        return false;
    }
    if (rename(m_temp.c_str(), m_target.c_str()) != 0) {
        Fail();
        unlink(m_temp.c_str());
        m_temp.clear();
        return false;
    }
    m_temp.clear();
    // The rename itself reaches the disk with the folder.
    int dir = kFlushToDisk ? open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

void AtomicFile::Discard() {
    m_inMemory = false;
    m_content.clear();
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        unlink(m_temp.c_str());
        m_temp.clear();
    }
}

bool WriteFileAtomic(std::string_view path, std::string_view content, std::string* error) {
    AtomicFile file;
    bool ok = file.Open(path) && file.Write(content) && file.Commit();
    if (!ok && error) *error = file.Error();
    return ok;
}

}  // namespace platform
