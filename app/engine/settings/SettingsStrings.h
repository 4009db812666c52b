// Ids of the program's string-table texts that the settings and the
// configuration commands show.
#pragma once

#include "platform/wintypes.h"

namespace settingsstr {

constexpr UINT IDS_PASSWORD_NOT_EQUAL = 5;  // "The entered password and it's repetition are not equal!"
constexpr UINT IDS_PASSWORD_TOO_SHORT = 6;  // "The entered password is too short!"
constexpr UINT IDS_PASSWORD_INVALID = 7;    // "The entered password is invalid!"
constexpr UINT IDS_RESTART_NEEDED = 81;     // "This change will only have effect after restarting the software."
// Menu texts of the auxiliary ports: the serial port, GPIB ports 1 and 2,
// then GPIB ports 3 to 10.
constexpr UINT IDS_AUX_RS232_PORT = 130;
constexpr UINT IDS_AUX_GPIB_PORT1 = 131;
constexpr UINT IDS_AUX_GPIB_PORT2 = 132;
constexpr UINT IDS_AUX_GPIB_PORT3 = 140;
// The devices chosen for COM numbers could not be written (%s the file).
constexpr UINT IDS_SERIAL_DEVICES_WRITE_ERROR = 9979;
// Values of the settings file that could not be used (%s the file); the
// keys follow, one a line.
constexpr UINT IDS_SETTINGS_REPLACED = 9960;
// Paths of the settings file longer than a path field keeps (%s the file);
// each key and its path follow, one a line.
constexpr UINT IDS_SETTINGS_PATHS_TOO_LONG = 9862;
// A folder or a file (%s) refused: its path is longer than a path field keeps.
constexpr UINT IDS_FOLDER_TOO_LONG = 9860;
constexpr UINT IDS_FILE_TOO_LONG = 9861;
// A sequence's name (%s) refused: longer than the field of the last
// sequence's name keeps.
constexpr UINT IDS_SEQUENCE_NAME_TOO_LONG = 9842;
// A folder of the Auto Save Path refused (%s the folder, whole): the paths
// of the reports saved there could be longer than a path field keeps. At a
// run's start the second text follows it.
constexpr UINT IDS_AUTOSAVE_FOLDER_NO_ROOM = 9880;
constexpr UINT IDS_NO_RUN_STARTED = 9878;
// An unattended start refused: the settings file's (%s) Auto Save Path (%s)
// is longer than a path field keeps.
constexpr UINT IDS_AUTOSAVE_PATH_REFUSED_NO_RUN = 9881;

}  // namespace settingsstr
