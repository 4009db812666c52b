#include "app/engine/plugins/PluginFileFault.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/engine/plugins/PluginStrings.h"
#include "platform/cstring.h"
#include "platform/strtable.h"

namespace pluginfile {

namespace {

// What an ELF file's header says it was built for.
struct ElfTarget {
    int bits = 0;             // 32 or 64
    bool bigEndian = false;
    unsigned machine = 0;     // e_machine
    bool operator==(const ElfTarget&) const = default;
};

// The header of the file, when it is an ELF file at all.
std::optional<ElfTarget> ReadElfTarget(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[20] = {};
    in.read(reinterpret_cast<char*>(head), sizeof(head));
    if (in.gcount() != static_cast<std::streamsize>(sizeof(head))) return std::nullopt;
    if (head[0] != 0x7F || head[1] != 'E' || head[2] != 'L' || head[3] != 'F') return std::nullopt;
    if ((head[4] != 1 && head[4] != 2) || (head[5] != 1 && head[5] != 2)) return std::nullopt;
    ElfTarget target;
    target.bits = head[4] == 1 ? 32 : 64;
    target.bigEndian = head[5] == 2;
    // e_machine follows e_ident (16 bytes) and e_type (2), in the file's byte order.
    target.machine = target.bigEndian ? (head[18] << 8) | head[19] : head[18] | (head[19] << 8);
    return target;
}

std::string MachineName(unsigned machine) {
    switch (machine) {
        case 2: return "SPARC";
        case 3: return "x86";
        case 8: return "MIPS";
        case 20: return "PowerPC";
        case 21: return "PowerPC 64";
        case 22: return "IBM S/390";
        case 40: return "ARM";
        case 43: return "SPARC V9";
        case 50: return "IA-64";
        case 62: return "x86-64";
        case 183: return "AArch64";
        case 243: return "RISC-V";
        case 258: return "LoongArch";
        default: return "ELF machine " + std::to_string(machine);
    }
}

// The machine's name, with its byte order where the two differ in it only.
std::string Described(const ElfTarget& target, const ElfTarget& other) {
    std::string name = MachineName(target.machine);
    if (target.bigEndian != other.bigEndian) name += target.bigEndian ? " big-endian" : " little-endian";
    return name;
}

}  // namespace

std::string DanglingLinkReason(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    CString text;
    text.Format(platform::AppString(pluginstr::IDS_PLUGIN_DANGLING_LINK).c_str(),
                error ? "?" : target.string().c_str());
    return text.str();
}

std::string FolderReason() { return platform::AppString(pluginstr::IDS_PLUGIN_FOLDER).str(); }

std::string NotOpenedReason(const std::string& path, const std::string& loaderReason) {
    // The loader names a library built for another machine a file it
    // cannot find: the file's header says what it is.
    const std::optional<ElfTarget> file = ReadElfTarget(path);
    const std::optional<ElfTarget> own = ReadElfTarget("/proc/self/exe");
    if (file && own && !(*file == *own)) {
        CString text;
        text.Format(platform::AppString(pluginstr::IDS_PLUGIN_OTHER_MACHINE).c_str(), Described(*file, *own).c_str(),
                    file->bits, Described(*own, *file).c_str(), own->bits);
        return text.str();
    }
    return DemangledSymbols(loaderReason);
}

std::string DemangledSymbols(const std::string& loaderReason) {
    static const std::string kMark = "undefined symbol: ";
    std::string text = loaderReason;
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at)) {
        at += kMark.size();
        // The name ends where the loader adds its version (", version ...").
        const size_t end = std::min(text.find_first_of(", \n", at), text.size());
        const std::string name = text.substr(at, end - at);
        int status = -1;
        char* readable = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
        if (status == 0 && readable) {
            text.replace(at, name.size(), readable);
            at += std::strlen(readable);
        }
        std::free(readable);
    }
    return text;
}

}  // namespace pluginfile
