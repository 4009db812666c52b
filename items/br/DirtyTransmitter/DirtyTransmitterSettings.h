// What the bit error rate items do with their impaired-transmitter
// settings: the defaults, the tester's commands and the report's lines. The
// texts stay in each item's own string table; the item names their ids.
#pragma once

#include <string>
#include <vector>

#include "items/br/DirtyTransmitter/DirtyTransmitterBlocks.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

namespace dirtytx {

// The defaults of the mode and both groups (the rest of the block stays as
// the host zeroed it).
void LoadDefaults(int32_t& mode, BasicRateGroup& basicRate, EdrGroup& edr);

// The commands that set the tester's transmitter up for the measurement,
// without the state prefix: the scope, then by mode and packet class. A mode
// outside 0..3 sends `otherMode` after the scope (nothing when null).
std::vector<std::string> Commands(int32_t mode, bool edrPacket, const BasicRateGroup& basicRate, const EdrGroup& edr,
                                  const char* otherMode = nullptr);

// The ids of the report's texts in an item's string table.
struct ReportTextIds {
    UINT first;             // "Loopback Delay: %s, Dirty Transmitter: %s"
    UINT drift;             // "Drift: %s"
    UINT basicTableHeader;
    UINT basicTableSet;
    UINT edrTableHeader;
    UINT edrTableSet;
    UINT basicSingleHeader;
    UINT basicSingleValues;
    UINT edrSingleHeader;
    UINT edrSingleValues;
};

// The header lines that show the settings: the first names the loopback
// delay and the mode (texts the item chose), then the lines of a user table
// or of the single values by mode and packet class.
std::vector<CString> ReportLines(HINSTANCE module, const ReportTextIds& ids, const char* loopback, const char* modeText,
                                 int32_t mode, bool edrPacket, const BasicRateGroup& basicRate, const EdrGroup& edr);

}  // namespace dirtytx
