/*
 * Turns the INI section into a FlatportSettings, starting from the struct's defaults and
 * overwriting a field only with a usable value. FlatportIniPath supplies the path for the usual
 * case.
 */
#include "exporters/flatport/FlatportSettings.h"

#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/profile.h"
#include "platform/runhost.h"

namespace {

constexpr char kSection[] = "User specific export format";

}  // namespace

FlatportSettings ReadFlatportSettings(const std::string& iniPath) {
    platform::ProfileFile ini(iniPath);
    FlatportSettings s;
    if (!ini.Load()) return s;

    // The fallback strings here repeat the struct's defaults and must match them: "09" is the tab.
    // A value of "3B" gives a semicolon.
    const uint32_t delimiter = platform::ParseHex(ini.GetString(kSection, "Delimiter Character Hex", "09").c_str());
    if (delimiter > 0 && delimiter <= 0xFF) s.delimiter = static_cast<char>(delimiter);
    s.monospaced = platform::ParseInt(ini.GetString(kSection, "Monospaced Printout Active", "0").c_str()) != 0;
    const int chars = platform::ParseInt(ini.GetString(kSection, "Monospaced Printout Chars Per Line", "92").c_str());
    if (chars > 0) s.charsPerLine = chars;
    std::string extension = ini.GetString(kSection, "Export File Extension", "TXT");
    // Cut to three characters, so "TEXT" becomes "TEX".
    if (!extension.empty()) s.extension = extension.substr(0, 3);
    s.append = platform::ParseInt(ini.GetString(kSection, "Append Mode", "0").c_str()) != 0;
    return s;
}

std::string FlatportIniPath() {
    const auto* folder = reinterpret_cast<const char*>(platform::SendToMainWindow(WM_TV_GET_APP_DIRECTORY));
    // Without an answer the path is ".\Flatport.INI"; an empty answer gives the bare file name.
    std::string path = folder ? folder : ".";
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '\\';
    return path + "Flatport.INI";
}
