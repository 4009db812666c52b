/*
 * With TELVANO_FUZZING_BUILD defined, a map from full path to content stands in for one folder,
 * and one mutex guards the folder name, the map and the store counter together. Serve names the
 * folder and empties the map, Store fills it, and the reads and look-ups answer from it. Read,
 * Exists and Store go by the map alone; whether a path belongs to the folder is for Holds to say.
 * Without the define, stubs report that nothing is held.
 */
#include "platform/memoryfiles.h"

#include <strings.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace platform::memoryfiles {

#ifdef TELVANO_FUZZING_BUILD

namespace {

struct MemoryFile {
    std::string content;
    uint64_t generation;
};

struct MemoryFolder {
    std::mutex mutex;
    std::string folder;  // empty: nothing is served
    // Keyed by the full path; std::less<> lets find take a string_view without building a string.
    std::map<std::string, MemoryFile, std::less<>> content;
    uint64_t stores = 0;  // never reset: a generation is never given twice
};

MemoryFolder& TheMemoryFolder() {
    static MemoryFolder files;
    return files;
}

bool IsBelowFolder(std::string_view folder, std::string_view path) {
    // The size test comes before the index and asks for at least one character after the slash.
    // The slash test keeps "/mem2/a" out of the folder "/mem".
    return !folder.empty() && path.size() > folder.size() + 1 && path.starts_with(folder) &&
           path[folder.size()] == '/';
}

}  // namespace

bool Serve(const std::string& folder) {
    MemoryFolder& files = TheMemoryFolder();
    std::lock_guard<std::mutex> lock(files.mutex);
    files.folder = folder;
    files.content.clear();
    return true;
}

bool Holds(std::string_view nativePath) {
    MemoryFolder& files = TheMemoryFolder();
    std::lock_guard<std::mutex> lock(files.mutex);
    // Tells only where the path lies: a file never stored is held too, and Exists is false for it.
    return IsBelowFolder(files.folder, nativePath);
}

bool Read(std::string_view nativePath, std::string& text, size_t room) {
    MemoryFolder& files = TheMemoryFolder();
    std::lock_guard<std::mutex> lock(files.mutex);
    auto it = files.content.find(nativePath);
    if (it == files.content.end()) return false;
    // Reserving first lets a caller append up to room bytes without moving the text.
    text.reserve(it->second.content.size() + room + 1);
    text.assign(it->second.content);
    return true;
}

bool Exists(std::string_view nativePath) {
    MemoryFolder& files = TheMemoryFolder();
    std::lock_guard<std::mutex> lock(files.mutex);
    return files.content.find(nativePath) != files.content.end();
}

void Store(std::string_view nativePath, std::string_view content) {
    MemoryFolder& files = TheMemoryFolder();
    std::lock_guard<std::mutex> lock(files.mutex);
    // Counts up even when the content stays the same; the first number given is 1.
    const uint64_t generation = ++files.stores;
    auto it = files.content.find(nativePath);
    if (it == files.content.end()) {
        files.content.emplace(std::string(nativePath), MemoryFile{std::string(content), generation});
    } else {
        it->second.content.assign(content);
        it->second.generation = generation;
    }
}

bool Generation(std::string_view nativePath, uint64_t& generation) {
    MemoryFolder& files = TheMemoryFolder();
    std::lock_guard<std::mutex> lock(files.mutex);
    auto it = files.content.find(nativePath);
    if (it == files.content.end()) return false;
    generation = it->second.generation;
    return true;
}

bool GenerationOf(std::string_view nativePath, std::string_view content, uint64_t& generation) {
    MemoryFolder& files = TheMemoryFolder();
    std::lock_guard<std::mutex> lock(files.mutex);
    auto it = files.content.find(nativePath);
    // Content and number are looked at under one lock, so no Store can come between the comparison
    // and the number returned.
    if (it == files.content.end() || it->second.content != content) return false;
    generation = it->second.generation;
    return true;
}

namespace {

// The caller must hold the mutex. ResolveNoCase calls this and not FindNoCase, which would lock
// the same non-recursive mutex a second time.
std::string FindNoCaseIn(const MemoryFolder& files, std::string_view folder, std::string_view name) {
    std::string best;
    const std::string wanted(name);
    for (const auto& [path, file] : files.content) {
        if (!IsBelowFolder(folder, path)) continue;
        const std::string_view entry = std::string_view(path).substr(folder.size() + 1);
        if (entry.find('/') != std::string_view::npos) continue;
        // The entry runs to the end of the path: its text is terminated
        // there already, and needs no copy of its own for the comparison.
        if (strcasecmp(path.c_str() + folder.size() + 1, wanted.c_str()) != 0) continue;
        // An entry is never empty here, so an empty best means nothing found yet. Of "a.txt" and
        // "A.TXT" the latter is kept, as capitals come first in byte order.
        if (best.empty() || best > entry) best = entry;
    }
    return best;
}

}  // namespace

std::string FindNoCase(std::string_view folder, std::string_view name) {
    MemoryFolder& files = TheMemoryFolder();
    std::lock_guard<std::mutex> lock(files.mutex);
    return FindNoCaseIn(files, folder, name);
}

std::string ResolveNoCase(std::string_view nativePath) {
    MemoryFolder& files = TheMemoryFolder();
    std::lock_guard<std::mutex> lock(files.mutex);
    // The min keeps substr from throwing on a path shorter than the folder; name means something
    // only once IsBelowFolder has passed below.
    const std::string_view name = nativePath.substr(std::min(nativePath.size(), files.folder.size() + 1));
    // An exact name wins over one that differs in case, and a path in a sub-folder stays as
    // spelled.
    if (!IsBelowFolder(files.folder, nativePath) || name.find('/') != std::string_view::npos ||
        files.content.find(nativePath) != files.content.end())
        return std::string(nativePath);
    const std::string found = FindNoCaseIn(files, files.folder, name);
    // With "/mem/A.TXT" stored, "/mem/a.txt" gives "/mem/A.TXT"; with no match the path comes back
    // as given, so a new file keeps its spelling.
    return found.empty() ? std::string(nativePath) : files.folder + "/" + found;
}

#else

bool Serve(const std::string&) { return false; }
bool Holds(std::string_view) { return false; }
bool Read(std::string_view, std::string&, size_t) { return false; }
bool Exists(std::string_view) { return false; }
void Store(std::string_view, std::string_view) {}
bool Generation(std::string_view, uint64_t&) { return false; }
bool GenerationOf(std::string_view, std::string_view, uint64_t&) { return false; }
std::string FindNoCase(std::string_view, std::string_view) { return std::string(); }
std::string ResolveNoCase(std::string_view nativePath) { return std::string(nativePath); }

#endif

}  // namespace platform::memoryfiles
