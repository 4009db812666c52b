// A fresh folder per test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

// Owns one folder made under the system's temporary directory: the constructor creates it, the
// other methods work on paths below it, and the destructor deletes the tree. It can't be copied,
// since two owners would each remove the same folder.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "telvano-settings-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer.
        char* made = mkdtemp(pattern.data());
        if (!made) throw std::runtime_error("mkdtemp failed");
        m_path = made;
    }
    ~TempDir() {
        // With an error_code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

    void Write(const std::string& name, const std::string& content) const {
        std::ofstream out(File(name), std::ios::binary);
        out << content;
    }
    std::string Read(const std::string& name) const {
        // A file that can't be opened reads as an empty string; Exists tells the two apart.
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
    // Names of the folder's entries, sorted.
    std::string Listing() const { return ListingOf(m_path); }
    // The same for any folder.
    static std::string ListingOf(const std::string& folder) {
        std::string names;
        std::set<std::string> sorted;
        for (const auto& e : std::filesystem::directory_iterator(folder)) sorted.insert(e.path().filename().string());
        // Every name ends in a semicolon: files b and a give "a;b;", an empty folder gives an
        // empty string.
        for (const auto& n : sorted) names += n + ";";
        return names;
    }

private:
    std::string m_path;
};
