// The text export's settings: section "User specific export format" of
// Flatport.INI in the start-up folder, which the text-export command writes.
#pragma once

#include <string>

struct FlatportSettings {
    char delimiter = '\t';      // "Delimiter Character Hex"
    bool monospaced = false;    // "Monospaced Printout Active"
    int charsPerLine = 92;      // "Monospaced Printout Chars Per Line"
    std::string extension = "TXT";  // "Export File Extension", at most 3 characters
    bool append = false;        // "Append Mode"
};

// Reads the settings from the Flatport.INI at iniPath; missing keys (or a
// missing file) give the defaults, unusable values too: a delimiter of 0 or
// beyond one byte, a line length below 1.
FlatportSettings ReadFlatportSettings(const std::string& iniPath);

// The Flatport.INI of the start-up folder, asked of the main window.
std::string FlatportIniPath();
