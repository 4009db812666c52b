/*
 * Works out, from plain lists of strings, which keys and rows fit a typed prefix and how names
 * divide into three levels. Nothing here keeps state, so the dialog can call the functions in any
 * order. Typed text is compared in upper case on both sides, while the level words are compared
 * exactly as written.
 */
#include "app/dialogs/operator/ShortcutKeypad.h"

#include <algorithm>
#include <cctype>

namespace keypad {

namespace {

CString Upper(CString text) {
    text.MakeUpper();
    return text;
}

void AddOnce(std::vector<CString>& words, const CString& word) {
    if (!word.IsEmpty() && std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
}

}  // namespace

// The order is also the order of the keys on the screen, which the dialog places by index. The ids
// follow no pattern ('Q' is 1352, 'R' is 1332), so both lookups search the table.
const std::array<Key, kKeyCount> kKeys = {{
    {'A', 1330}, {'B', 1331}, {'C', 1338}, {'D', 1339}, {'E', 1340}, {'F', 1341}, {'G', 1342}, {'H', 1343},
    {'I', 1344}, {'J', 1345}, {'K', 1346}, {'L', 1347}, {'M', 1348}, {'N', 1349}, {'O', 1350}, {'P', 1351},
    {'Q', 1352}, {'R', 1332}, {'S', 1354}, {'T', 1355}, {'U', 1356}, {'V', 1357}, {'W', 1358}, {'X', 1359},
    {'Y', 1360}, {'Z', 1361}, {' ', 1362}, {'1', 1369}, {'2', 1370}, {'3', 1371}, {'4', 1366}, {'5', 1367},
    {'6', 1368}, {'7', 1363}, {'8', 1364}, {'9', 1365}, {'*', 1373}, {'0', 1372}, {'#', 1374},
}};

int KeyControl(char character) {
    // std::toupper is undefined for negative values, which a plain char above 0x7F can be; hence
    // the cast.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    for (const Key& key : kKeys)
        if (key.character == upper) return key.controlId;
    return 0;
}

char KeyCharacter(int controlId) {
    for (const Key& key : kKeys)
        if (key.controlId == controlId) return key.character;
    return 0;
}

std::vector<int> EnabledKeys(const std::vector<CString>& entries, const CString& typed) {
    const CString prefix = Upper(typed);
    std::vector<int> enabled;
    for (const CString& entry : entries) {
        const CString upper = Upper(entry);
        // An entry as long as the typed text has no next character to offer, and skipping it keeps
        // the index below in range.
        if (upper.GetLength() <= prefix.GetLength() || upper.Left(prefix.GetLength()) != prefix) continue;
        const int control = KeyControl(upper[prefix.GetLength()]);
        if (control && std::find(enabled.begin(), enabled.end(), control) == enabled.end()) enabled.push_back(control);
    }
    return enabled;
}

int FirstMatch(const std::vector<CString>& entries, const CString& text) {
    // An empty text is a prefix of everything, so it finds row 0 unless the list is empty.
    const CString prefix = Upper(text);
    for (size_t i = 0; i < entries.size(); ++i)
        if (Upper(entries[i]).Left(prefix.GetLength()) == prefix) return static_cast<int>(i);
    return -1;
}

LevelWords SplitLevels(const CString& name) {
    LevelWords words;
    const int firstBlank = name.Find(' ');
    if (firstBlank < 0) {
        words.first = name;
        return words;
    }
    words.first = name.Left(firstBlank);
    // "Cal Tx Fast Mode" gives "Cal", "Tx" and "Fast Mode". Two blanks in a row give an empty
    // second word.
    const CString after = name.Mid(firstBlank + 1);
    const int secondBlank = after.Find(' ');
    if (secondBlank < 0) {
        words.second = after;
        return words;
    }
    words.second = after.Left(secondBlank);
    words.rest = after.Mid(secondBlank + 1);
    return words;
}

LevelLists FillLevels(const std::vector<CString>& entries, const CString& name) {
    const LevelWords chosen = SplitLevels(name);
    LevelLists lists;
    for (const CString& entry : entries) {
        const LevelWords words = SplitLevels(entry);
        AddOnce(lists[0], words.first);
        if (words.first != chosen.first) continue;
        AddOnce(lists[1], words.second);
        if (words.second == chosen.second) AddOnce(lists[2], words.rest);
    }
    return lists;
}

// The closing blank makes the next key the first letter of the next word: level 3 with "Cal" and
// "Tx" gives "Cal Tx ", but "Cal " when the second word is missing.
CString TypedFallback(int activeLevel, const CString& levelOneWord, const CString& levelTwoWord) {
    if (activeLevel < 2 || levelOneWord.IsEmpty()) return CString();
    if (activeLevel == 2 || levelTwoWord.IsEmpty()) return levelOneWord + " ";
    return levelOneWord + " " + levelTwoWord + " ";
}

int FontHeight(int fontSetting) { return fontSetting == 0 ? 12 : fontSetting == 1 ? 18 : 24; }

}  // namespace keypad
