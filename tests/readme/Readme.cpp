/*
 * Reads source tree files whole on each call, with nothing cached; the README's text goes through
 * the same reader before its white space is folded.
 */
#include "tests/readme/Readme.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace readme {

std::string SourceFile(const std::string& path) {
    std::ifstream in(std::string(TELVANO_SOURCE_TREE) + "/" + path, std::ios::binary);
    // A stream that failed to open yields no characters, so the result is empty.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Text() {
    std::string text;
    for (const char c : SourceFile("README.md")) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // White space at the very start is dropped, while a run at the end leaves one blank:
            // "\na \n b\n" becomes "a b ".
            if (!text.empty() && text.back() != ' ') text += ' ';
        } else {
            text += c;
        }
    }
    return text;
}

int NumberWord(const std::string& word) {
    static const char* const kWords[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                                         "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                                         "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen", "twenty"};
    std::string lower;
    for (const char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The index is the number, so "zero" holds place 0; the search starts at 1, and "zero" gives
    // -1.
    for (int n = 1; n < static_cast<int>(std::size(kWords)); ++n)
        if (lower == kWords[n]) return n;
    return -1;
}

}  // namespace readme
