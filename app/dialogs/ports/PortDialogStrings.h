// Ids of the program's string-table texts that the port dialogs show.
#pragma once

#include "platform/wintypes.h"

namespace portstr {

constexpr UINT IDS_IEEE488_INIT_ERROR = 1;   // "Error while initializing the IEEE488 interface !"
constexpr UINT IDS_WARNING = 2;              // caption of the bus search's message boxes
constexpr UINT IDS_DEVICE_NOT_CONNECTED = 3; // "Expected IEEE 488 device not connected !"
constexpr UINT IDS_PLEASE_WAIT = 4;          // status text while the bus is searched
constexpr UINT IDS_CONFIGURATION_CHANGED = 61449;  // the search needs the dialog opened again
constexpr UINT IDS_AUX_GPIB_CAPTION = 61469;       // "Auxiliary GPIB Port %i"
constexpr UINT IDS_NO_GPIB_ADAPTER = 61490;        // the search without a loaded adapter

}  // namespace portstr
