// The rules of the operator's keypad, without a window: which of the 39 keys
// lead on to an entry from what was typed, the first entry a text begins
// with, the words of a name level by level, and what the typed text falls
// back to when the operator works with the level lists.
#pragma once

#include <array>
#include <vector>

#include "platform/mfc.h"

namespace keypad {

// The keys: the letters, the blank, the digits, "*" and "#".
constexpr int kKeyCount = 39;
struct Key {
    char character;
    int controlId;
};
extern const std::array<Key, kKeyCount> kKeys;

// The control of a character's key (letters without regard to case), 0 for
// a character without a key; the character of a key's control, 0 for none.
int KeyControl(char character);
char KeyCharacter(int controlId);

// The keys to enable after typed: for every entry longer than typed that
// begins with it (both upper-cased), the key of the entry's next character.
// With nothing typed, the keys of the entries' first characters.
std::vector<int> EnabledKeys(const std::vector<CString>& entries, const CString& typed);

// The first entry that begins with text, case ignored; -1 for none.
int FirstMatch(const std::vector<CString>& entries, const CString& text);

// A name's level 1 word (up to the first blank), level 2 word (up to the
// next blank) and level 3 rest (everything after that); missing parts empty.
struct LevelWords {
    CString first;
    CString second;
    CString rest;
};
LevelWords SplitLevels(const CString& name);

// The three level lists filled from a name: every entry's level 1 word;
// the level 2 words of the entries whose level 1 word is the name's; the
// level 3 rests of those whose first two words are the name's. Each word
// once, empty words never, in entry order (the lists sort them).
using LevelLists = std::array<std::vector<CString>, 3>;
LevelLists FillLevels(const std::vector<CString>& entries, const CString& name);

// What the typed text falls back to at an active level: nothing at level 1,
// "w1 " at level 2, "w1 w2 " at level 3, from the level lists' selected
// words; it stops before a level that has no word selected.
CString TypedFallback(int activeLevel, const CString& levelOneWord, const CString& levelTwoWord);

// The height of the list's font in pixels for the font setting.
int FontHeight(int fontSetting);

}  // namespace keypad
