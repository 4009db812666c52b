#include "tests/fuzz/FuzzFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

}  // namespace

const std::string& FuzzFolder() {
    static Folder folder;
    return folder.path;
}

std::string FuzzWriteFile(const std::string& name, const std::string& content) {
    const std::string path = FuzzFolder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    return path;
}

std::string FuzzReadFile(const std::string& name) {
    std::ifstream in(FuzzFolder() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
