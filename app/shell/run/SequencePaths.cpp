/*
 * Composes the path of the sequence to load at start-up from the stored settings, and reduces the
 * path of a sequence file to the name to store. The two are counterparts: the first adds ".SEQ"
 * without looking for one, so the second has to take exactly one off.
 */
#include "app/shell/run/SequencePaths.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "app/engine/settings/AppSettings.h"
#include "platform/paths.h"

namespace seqpaths {

namespace {

void RemoveAll(std::string& text, const std::string& part) {
    // An empty folder setting would be found at every position and erased without effect, and the
    // loop would never end.
    if (part.empty()) return;
    // The search goes on at the cut, not from the start, so text joined across a cut stays: "ab"
    // taken from "aabb" leaves "ab".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

CString StartupSequencePath(const AppSettings& settings) {
    std::string directory = settings.m_szLastSequenceDirectory;
    if (!platform::IsAbsolutePath(directory)) directory = platform::JoinPath(settings.m_szAppDirectory, directory);
    return platform::JoinPath(directory, std::string(settings.m_szLastSequenceLoaded) + ".SEQ").c_str();
}

CString SequenceNameFromPath(const AppSettings& settings, const CString& path) {
    // Folders stored with "\" match the path composed with "/".
    std::string name = platform::WithSlashes(path.str());
    // The folders go before the upper-casing, as they are compared in the case they are stored in.
    // With "C:\Tel" as start-up folder and the other two empty, "C:\Tel\demo.seq" becomes
    // "/demo.seq", then "demo.seq", "DEMO.SEQ" and "DEMO".
    RemoveAll(name, platform::WithSlashes(settings.m_szAppDirectory));
    RemoveAll(name, platform::WithSlashes(settings.m_szSequenceDirectory));
    RemoveAll(name, platform::WithSlashes(settings.m_szLastSequenceDirectory));
    // A name that is empty or all separators gives npos, which min turns into the whole length,
    // leaving an empty name.
    name.erase(0, std::min(name.find_first_not_of('/'), name.size()));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Only the extension goes: "DEMO2.SEQ.SEQ" is known as "DEMO2.SEQ", the
    // name that opens it again.
    constexpr std::string_view kExtension = ".SEQ";
    // The upper-casing above lets ".seq" match too. The length is tested first because size() - 4
    // would wrap round for a shorter name.
    if (name.size() >= kExtension.size() && name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0)
        name.erase(name.size() - kExtension.size());
    return name.c_str();
}

}  // namespace seqpaths
