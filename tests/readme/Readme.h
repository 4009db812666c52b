// The README as the tests read it: for the names it quotes of the window
// and for the counts it gives.
#pragma once

#include <string>

namespace readme {

// The README's text with every run of white space made one blank: a name
// it quotes may be broken across lines.
std::string Text();

// The number a word of the README's counts stands for ("one" to "twenty");
// -1 for any other word.
int NumberWord(const std::string& word);

// The text of a file of the source tree, by its path below the tree; empty
// when it cannot be read.
std::string SourceFile(const std::string& path);

}  // namespace readme
