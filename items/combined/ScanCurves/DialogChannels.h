// What the combined test sets' configuration dialogs check at OK: every
// channel field names a channel the result rows have, and a scan does not
// stop below its start. A run would refuse such a block before sending
// anything, so the dialog keeps it out of the block instead.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/wintypes.h"

namespace combined {

// A channel field of a dialog: its control, the string with its name in
// the messages, and the value entered.
struct ChannelField {
    int id;
    UINT nameId;
    uint32_t value;
};

// The messages of the item's string table: rangeId takes the field's name
// for its %s; stopBelowStartId stands alone.
struct ChannelMessages {
    UINT rangeId;
    UINT stopBelowStartId;
};

// The control of the first field above the last channel, else stopId when
// stopBelowStart holds, after a message box saying why; 0 when all fit.
int RefusedChannelField(HINSTANCE module, const ChannelMessages& messages, std::initializer_list<ChannelField> fields,
                        bool stopBelowStart, int stopId);

}  // namespace combined
