#include "tests/fuzz/FuzzFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/memoryfiles.h"
#include "platform/wholefile.h"
#include "tests/fuzz/FuzzEntry.h"

namespace {

struct Folder {
    Folder() {
        // In memory where the system has it: files are written many
        // thousand times, and each replacement is flushed to its disk.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "telvano-fuzz-XXXXXX").string();
        FuzzCheck(mkdtemp(pattern.data()) != nullptr, "no scratch folder");
        disk = pattern;
        files = disk + "/files";
        FuzzCheck(mkdir(files.c_str(), 0700) == 0, "no scratch folder");
        inMemory = platform::memoryfiles::Serve(files);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(disk, ec);
    }
    std::string disk;
    std::string files;
    bool inMemory = false;
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

}  // namespace

const std::string& FuzzFolder() { return TheFolder().files; }

const std::string& FuzzDiskFolder() { return TheFolder().disk; }

// Plain system calls where the files are on the disk: an input goes
// through here several times, and a stream with its buffer costs more than
// the file.
std::string FuzzWriteFile(const std::string& name, const std::string& content) {
    const std::string path = FuzzFolder() + "/" + name;
    if (TheFolder().inMemory) {
        platform::memoryfiles::Store(path, content);
        return path;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    FuzzCheck(fd >= 0, "a scratch file cannot be written");
    for (size_t done = 0; done < content.size();) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        FuzzCheck(n > 0, "a scratch file cannot be written");
        done += static_cast<size_t>(n);
    }
    close(fd);
    return path;
}

std::string FuzzReadFile(const std::string& name) {
    std::string content;
    FuzzReadFile(name, content);
    return content;
}

void FuzzReadFile(const std::string& name, std::string& content) {
    platform::ReadWholeFile(FuzzFolder() + "/" + name, content);
}
