// The path-loss table list: reads the tab-separated table DEFAULT.TXT (and
// looks for its companion DEFAULT._XT) from the start-up folder or the
// attenuation database folder, one 960-byte record per data line.
#pragma once

#include <string>
#include <vector>

#include "app/engine/files/PathLossRecord.h"
#include "platform/cstring.h"

class AttenuationList {
public:
    AttenuationList() = default;
    virtual ~AttenuationList() = default;

    // Reads DEFAULT.TXT (its data lines become the records) and DEFAULT._XT
    // (read for its presence only). True when either file was found.
    bool Load();

    // Brings a line of an older table layout to the current 79 columns: a
    // header ending in "RequiresHandling" gains "SelectedBands", a data line
    // ending in its handling field gains 60 for it, and a line with fewer
    // than 78 tabs gets "0.0" fields inserted before its last four fields.
    // line holds no line feed. False for a line with fewer than four fields
    // after the first two steps (an empty line, for instance): it is skipped.
    static bool MigrateLine(std::string& line);

    CString m_strDatabaseDir;                 // the attenuation database folder
    CString m_strAppDir;                      // the start-up folder
    std::vector<PathLossRecord> m_Records;    // in file order
    int m_nMobileTypeColumn = 0;
    int m_nPositionColumn = 1;
    int m_nPictureFileColumn = 2;
    int m_nHandlingColumn = 3;

private:
    void ResetColumns();
    // The path under which name can be opened, or empty.
    std::string FindFile(const char* name) const;
    void ParseLine(const std::string& line, bool keepRecord);
};
