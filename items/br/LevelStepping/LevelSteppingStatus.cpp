#include "items/br/LevelStepping/LevelSteppingStatus.h"

#include <cstring>
#include <iterator>

namespace levelstepping {
namespace {

struct StatusWord {
    const char* word;
    int32_t code;
};

// Each reply kind knows its own words only.
constexpr StatusWord kEnhancedWords[] = {{"C1ST", 0}, {"RMAX", 1}, {"RMIN", 2}, {"NSUP", 3}};
constexpr StatusWord kLegacyWords[] = {{"RMAX", 1}, {"RMIN", 2}, {"NNM", 4}};

constexpr const char* kTexts[] = {"step", "max", "min", "not supp.", "no new message"};

template <size_t N>
int32_t CodeOf(const StatusWord (&words)[N], const char* word) {
    if (!word) return kUndefinedStatus;
    for (const StatusWord& w : words)
        if (std::strcmp(w.word, word) == 0) return w.code;
    return kUndefinedStatus;
}

}  // namespace

int32_t EnhancedStatusCode(const char* word) { return CodeOf(kEnhancedWords, word); }

int32_t LegacyStatusCode(const char* word) { return CodeOf(kLegacyWords, word); }

const char* StatusText(int32_t code) {
    if (code < 0 || code >= static_cast<int32_t>(std::size(kTexts))) return "undefined";
    return kTexts[code];
}

}  // namespace levelstepping
