/*
 * Turns the tester's state words into the codes kept in the measurement block, and those codes
 * into report texts.
 */
#include "items/br/LevelStepping/LevelSteppingStatus.h"

#include <iterator>

#include "kitbase/ReplyWord.h"

namespace levelstepping {
namespace {

// Indexed by status code, so the order must match the word lists below: RMIN is 2 and reads "min".
constexpr const char* kTexts[] = {"step", "max", "min", "not supp.", "no new message"};

}  // namespace

// Each reply kind knows its own words only.
int32_t EnhancedStatusCode(const char* word) {
    return kitbase::WholeWordOr<int32_t>(word, {{"C1ST", 0}, {"RMAX", 1}, {"RMIN", 2}, {"NSUP", 3}}, kUndefinedStatus);
}

int32_t LegacyStatusCode(const char* word) {
    return kitbase::WholeWordOr<int32_t>(word, {{"RMAX", 1}, {"RMIN", 2}, {"NNM", 4}}, kUndefinedStatus);
}

const char* StatusText(int32_t code) {
    // Catches kUndefinedStatus (-1) before it could index the array.
    if (code < 0 || code >= static_cast<int32_t>(std::size(kTexts))) return "undefined";
    return kTexts[code];
}

}  // namespace levelstepping
