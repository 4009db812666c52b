// The path-loss table reader and its migration of older layouts on an
// arbitrary DEFAULT.TXT: every record holds a terminated name and a handling
// flag of 0 or 1, and a migrated line stays as it is when migrated again.
#include <cstring>
#include <string>
#include <vector>

#include "app/engine/files/AttenuationList.h"
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

// Every line is counted: a search for each tab, not a comparison of every
// character (which the fuzzing build traces one by one).
size_t Tabs(const std::string& line) {
    size_t tabs = 0;
    for (size_t at = line.find('\t'); at != std::string::npos; at = line.find('\t', at + 1)) ++tabs;
    return tabs;
}

}  // namespace

void FuzzFeed(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    FuzzWriteFile("DEFAULT.TXT", content);
    AttenuationList list;
    list.m_strAppDir = FuzzFolder().c_str();
    list.m_strDatabaseDir = "AttenuationDB";
    FuzzCheck(list.Load(), "the table is not found");
    for (const PathLossRecord& record : list.m_Records) {
        FuzzCheck(std::memchr(record.m_szMobileType, '\0', sizeof record.m_szMobileType) != nullptr,
                  "a device name without its end");
        FuzzCheck(record.m_bHandlingRequired <= 1, "a handling flag other than 0 or 1");
    }

    // One buffer for the lines and one for their second migration, instead
    // of a few of each line's own: a table may have hundreds of lines.
    std::string line;
    std::string again;
    size_t start = 0;
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        line.assign(content, start, end - start);
        if (AttenuationList::MigrateLine(line)) {
            FuzzCheck(Tabs(line) >= 78, "a migrated line is short of fields");
            again = line;
            FuzzCheck(AttenuationList::MigrateLine(again) && again == line, "a migrated line migrates again");
        }
        start = end + 1;
    }
}

std::vector<std::string> FuzzSeeds() {
    std::string current = "MobileType\tPosition\tPicturefile";
    for (int i = 0; i < 72; ++i) current += "\tBand" + std::to_string(i);
    current += "\tPosition\tPicturefile\tRequiresHandling\tSelectedBands\r\nPhone A";
    for (int i = 0; i < 74; ++i) current += "\t1,5";
    current += "\t0\tphone.bmp\tyes\t60\r\n";
    return {
        current,
        "MobileType\tPosition\tPicturefile\tRequiresHandling\nHeadset 7\t0\tpic.bmp\tyes\nSpeaker\t1\ts.bmp\tno\n\n",
        "Position\tMobileType\tRequiresHandling\tPicturefile\nleft\tPhone B\tREQUIRED\tx.bmp\n",
    };
}
