/*
 * Works out how long the path of an automatically saved report can become, so that a run can be
 * refused before a path field would have to cut one. NamingOf picks the parts of the name out of
 * the settings, Folder makes the directory whole, and LongestReportPath adds up the greatest
 * length of each part. ReportPathsFit holds that sum against the path field, and RunsRefused runs
 * the chain for a folder that need not be in the settings yet.
 */
#include "app/engine/settings/AutoSaveNames.h"

#include <algorithm>
#include <cstdio>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/PathField.h"
#include "app/engine/settings/SettingsStrings.h"
#include "platform/cstring.h"
#include "platform/paths.h"
#include "platform/strtable.h"

namespace autosave {

namespace {

constexpr size_t kDayFolderChars = 9;     // "20261212/"
// The items read the DUT's name and its address into fields of 39
// characters.
constexpr size_t kDeviceNameChars = 39;
constexpr size_t kRepeatChars = 4;        // "-999"
constexpr size_t kReportEndingChars = 4;  // ".MRP"

// The running number as the next report's name has it ("%08li").
size_t NextNumberChars(int32_t last) {
    // Added as unsigned, since a signed 2147483647 + 1 is undefined; here it wraps to the lowest
    // negative number.
    const auto next = static_cast<int32_t>(static_cast<uint32_t>(last) + 1u);
    char text[16];
    // Eight characters are the least, not the limit: last 41 gives "00000042", last 99999999 gives
    // nine characters.
    return static_cast<size_t>(std::snprintf(text, sizeof text, "%08li", static_cast<long>(next)));
}

}  // namespace

Naming NamingOf(const AppSettings& s) {
    const DWORD setting = s.m_dwReportSetting;
    Naming naming;
    naming.folder = BoundedText(s.m_szAutoSavePath).str();
    naming.startupFolder = BoundedText(s.m_szAppDirectory).str();
    naming.dailyFolders = (s.m_dwOptions & OPT_DAILY_AUTOSAVE_FOLDER) != 0;
    naming.passedPrefix = BoundedText(s.m_szAutosavePassedPrefix).str();
    naming.failedPrefix = BoundedText(s.m_szAutosaveFailedPrefix).str();
    naming.deviceNamed = (setting & (REPORT_USE_DUT_NAME | REPORT_USE_DUT_ADDRESS)) != 0;
    naming.numberedRepeats = s.m_nAutosaveSuffixType == 0;
    naming.lastNumber = s.m_nCurrentAutoSaveFile;
    // XML alone makes this true; XML with REPORT_ALSO_SAVE_REPORT makes it false, as a report path
    // is kept then.
    const bool exportOnly = (setting & (REPORT_SAVE_AS_TEXT | REPORT_SAVE_AS_XML | REPORT_SAVE_AS_HTML)) != 0 &&
                            !(setting & (REPORT_ALSO_SAVE_REPORT | REPORT_HISTORY_WITHOUT_FILE));
    naming.reportPathKept = !exportOnly;
    return naming;
}

std::string Folder(const Naming& naming) {
    const std::string& path = naming.folder;
    const bool whole = path.find(':') != std::string::npos || platform::IsAbsolutePath(path);
    return platform::JoinPath(whole ? path : platform::JoinPath(naming.startupFolder, path), "");
}

size_t LongestReportPath(const Naming& naming) {
    // Folder "/data/" (6), day (9), prefixes "OK_" and "FAIL_" (5), number 42 (8), repeat (4) and
    // ending (4) make 36.
    return Folder(naming).size() + (naming.dailyFolders ? kDayFolderChars : 0) +
           std::max(naming.passedPrefix.size(), naming.failedPrefix.size()) +
           (naming.deviceNamed ? kDeviceNameChars : NextNumberChars(naming.lastNumber)) +
           (naming.numberedRepeats ? kRepeatChars : 0) + kReportEndingChars;
}

bool ReportPathsFit(const Naming& naming) {
    return !naming.reportPathKept || pathfield::KeepsLength(LongestReportPath(naming));
}

bool RunsRefused(const AppSettings& settings, std::string_view folder) {
    if (!(settings.m_dwReportSetting & REPORT_AUTOSAVE)) return false;
    Naming naming = NamingOf(settings);
    naming.folder = folder;
    return !ReportPathsFit(naming);
}

std::string NoRoomText(const Naming& naming) {
    std::string folder = Folder(naming);
    // Drops the ending "/" for the message, but leaves a bare "/" so that the text still names a
    // folder.
    if (folder.size() > 1) folder.pop_back();
    CString text;
    text.Format(platform::AppString(settingsstr::IDS_AUTOSAVE_FOLDER_NO_ROOM).c_str(), folder.c_str());
    return text.str();
}

}  // namespace autosave
