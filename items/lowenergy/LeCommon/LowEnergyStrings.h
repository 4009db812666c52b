// Texts that several low-energy items carry in their own string tables
// alike, each under the id its table gives them.
#pragma once

#include "platform/strtable.h"

namespace lowenergy {

// The refusal at step 0 when the instrument is not in the LE state.
constexpr platform::StringEntry StateMessage(UINT id) {
    return {id, "This testitem does not support the current instrument state!",
            "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand!"};
}

// The payload length rule of older tester firmware.
constexpr platform::StringEntry FirmwareMessage(UINT id) {
    return {id,
            "This Mestor Version doesn't support a PayLoadLength > 37!\nPlease use Mestor-FW >= v6.00.\n\nThe "
            "PayloadLength will be set back to 37.",
            "Diese Mestor-Version unterstützt keine PayLoadLength > 37!\nBitte Mestor-FW >= v6.00 verwenden.\n\nDie "
            "PayloadLength wird auf 37 zurückgesetzt."};
}

// The default of the Description field.
constexpr platform::StringEntry DefaultDescription(UINT id) {
    return {id, "Enter your description here", "Geben Sie hier Ihre Beschreibung ein"};
}

}  // namespace lowenergy
