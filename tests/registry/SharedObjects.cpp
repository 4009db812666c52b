/*
 * Classifies the files of a folder from their ELF bytes, so no code of theirs runs. Each query
 * reads the whole file into a string, and LibraryHeader must accept it before Defines walks the
 * section headers to the dynamic symbols. A record that runs past the end of the file ends the
 * query with false.
 */
#include "tests/registry/SharedObjects.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/engine/plugins/ProgramModules.h"

namespace sharedobjects {
namespace {

std::string Bytes(const std::string& path) {
    // A file that cannot be opened gives an empty string, which At then rejects.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The record of type T at offset, or false where the file is too short.
template <typename T>
bool At(const std::string& bytes, uint64_t offset, T& record) {
    // Offset is checked first so that the unsigned subtraction cannot wrap.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return false;
    std::memcpy(&record, bytes.data() + offset, sizeof(T));
    return true;
}

// The header of a 64-bit ELF shared object that names no loader.
bool LibraryHeader(const std::string& bytes, Elf64_Ehdr& header) {
    if (!At(bytes, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return false;
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_type != ET_DYN) return false;
    for (uint16_t i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        if (!At(bytes, header.e_phoff + uint64_t{i} * header.e_phentsize, segment)) return false;
        if (segment.p_type == PT_INTERP) return false;
    }
    return true;
}

}  // namespace

bool IsLibrary(const std::string& path) {
    Elf64_Ehdr header;
    return LibraryHeader(Bytes(path), header);
}

bool Defines(const std::string& path, const std::string& symbol) {
    const std::string bytes = Bytes(path);
    Elf64_Ehdr header;
    if (!LibraryHeader(bytes, header)) return false;
    for (uint16_t i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr symbols, names;
        if (!At(bytes, header.e_shoff + uint64_t{i} * header.e_shentsize, symbols)) return false;
        // A zero entry size would keep the loop below from advancing.
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_entsize == 0) continue;
        // For a dynamic symbol table, sh_link is the index of the section with its names.
        if (!At(bytes, header.e_shoff + uint64_t{symbols.sh_link} * header.e_shentsize, names)) return false;
        for (uint64_t at = 0; at + symbols.sh_entsize <= symbols.sh_size; at += symbols.sh_entsize) {
            Elf64_Sym entry;
            if (!At(bytes, symbols.sh_offset + at, entry)) return false;
            // An undefined entry is only an import, so a library that merely calls the symbol does
            // not count.
            if (entry.st_shndx == SHN_UNDEF || entry.st_name >= names.sh_size) continue;
            const uint64_t name = names.sh_offset + entry.st_name;
            // The compared length includes the closing zero byte, so "TestItemLayout" does not
            // match "TestItemLayout2". The bounds test comes first because compare throws for a
            // start beyond the string.
            if (name < bytes.size() && bytes.compare(name, symbol.size() + 1, symbol.c_str(), symbol.size() + 1) == 0)
                return true;
        }
    }
    return false;
}

std::vector<std::string> UnknownLibraries(const std::string& folder) {
    std::vector<std::string> unknown;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (!IsLibrary(entry.path().string()) || programmodules::IsProgramModule(name.c_str())) continue;
        if (!Defines(entry.path().string(), "TestItemLayout")) unknown.push_back(name);
    }
    // directory_iterator gives no fixed order.
    std::sort(unknown.begin(), unknown.end());
    return unknown;
}

}  // namespace sharedobjects
