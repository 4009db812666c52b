// Where the end-of-run output saves the reports and how long their paths
// can get. The report history keeps a report's path in a path field, and
// older stations read TestHistory.ini with that field too: a folder whose
// reports could be named longer than a path field keeps is refused before a
// run, never used with a history that cannot name what was saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct AppSettings;

namespace autosave {

// What the path of an automatically saved report is made of.
struct Naming {
    std::string folder;         // Auto Save Path as the settings keep it
    std::string startupFolder;  // a folder that is not absolute lies in it
    bool dailyFolders = false;  // a sub-folder of the day ("20261212/")
    std::string passedPrefix, failedPrefix;
    bool deviceNamed = false;      // the DUT's name or address is the name, not the running number
    bool numberedRepeats = false;  // a name taken gets "-001" to "-999" (suffix type 0)
    int32_t lastNumber = 0;        // the running number the next one follows
    // A report file's path is kept (the report file is saved, or the history
    // names it without one); an export alone is named nowhere.
    bool reportPathKept = false;
};

Naming NamingOf(const AppSettings& settings);

// The folder the reports go into, whole, ending in "/": the Auto Save Path
// as it stands when it is absolute (or names a drive), else below the
// start-up folder.
std::string Folder(const Naming& naming);

// The longest path of a report file saved there: the folder, the day's
// sub-folder, the longer prefix, the name (the running number as the next
// report has it, or the longest name or address a DUT gives), a repeat's
// "-999" and ".MRP".
size_t LongestReportPath(const Naming& naming);

// Whether every report path the output keeps fits a path field whole.
bool ReportPathsFit(const Naming& naming);

// Whether a run is refused for its reports' paths: the settings save
// reports automatically, and with folder as their Auto Save Path not every
// report path the output keeps would fit a path field.
bool RunsRefused(const AppSettings& settings, std::string_view folder);

// The message that refuses the folder, naming it whole.
std::string NoRoomText(const Naming& naming);

}  // namespace autosave
