// The serial line's radio groups (baud rate, data bits, stop bits, parity,
// protocol) as both serial dialogs lay them out at their top left, and the
// joining of such a block with a dialog's own controls.
#pragma once

#include <array>
#include <cstddef>

#include "app/dialogs/ports/PortDialogIds.h"
#include "platform/dialog.h"
#include "platform/dlgtemplate.h"

namespace serialline {

using platform::ControlKind;
using platform::DCS_GROUP;
using platform::kNoControlId;

// Each group is a frame without an id followed by its radio buttons, 11 units apart; the first
// button carries DCS_GROUP and is the one Exchange names. Five frames and 25 buttons make up the
// 30 rows. If a row is removed, lower the size too, or an empty row stays at the end without a
// compiler error. The baud ids jump from 1009 to 1050, so a rate's place in its group is not its
// id minus the first id. The block reaches from 7 to 227 across and down to 149 at the left, 117
// elsewhere; a dialog's own controls have to keep clear of that.
inline constexpr std::array<platform::DialogControl, 30> kGroups = {{
    {kNoControlId, ControlKind::GroupBox, 7, 7, 70, 142, "Baud Rate", "Baudrate", 0},
    {portids::IDC_BAUD_110, ControlKind::RadioButton, 14, 18, 58, 10, "110", nullptr, DCS_GROUP},
    {1003, ControlKind::RadioButton, 14, 29, 58, 10, "300", nullptr, 0},
    {1004, ControlKind::RadioButton, 14, 40, 58, 10, "600", nullptr, 0},
    {1005, ControlKind::RadioButton, 14, 51, 58, 10, "1200", nullptr, 0},
    {1006, ControlKind::RadioButton, 14, 62, 58, 10, "2400", nullptr, 0},
    {1007, ControlKind::RadioButton, 14, 73, 58, 10, "4800", nullptr, 0},
    {1008, ControlKind::RadioButton, 14, 84, 58, 10, "9600", nullptr, 0},
    {1009, ControlKind::RadioButton, 14, 95, 58, 10, "19200", nullptr, 0},
    {portids::IDC_BAUD_38400, ControlKind::RadioButton, 14, 106, 58, 10, "38400", nullptr, 0},
    {portids::IDC_BAUD_57600, ControlKind::RadioButton, 14, 117, 58, 10, "57600", nullptr, 0},
    {portids::IDC_BAUD_115200, ControlKind::RadioButton, 14, 128, 58, 10, "115200", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 82, 7, 70, 58, "Data Bits", "Datenbits", 0},
    {portids::IDC_DATA_BITS_5, ControlKind::RadioButton, 89, 18, 58, 10, "5", nullptr, DCS_GROUP},
    {1011, ControlKind::RadioButton, 89, 29, 58, 10, "6", nullptr, 0},
    {1012, ControlKind::RadioButton, 89, 40, 58, 10, "7", nullptr, 0},
    {1013, ControlKind::RadioButton, 89, 51, 58, 10, "8", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 82, 70, 70, 47, "Stop Bits", "Stoppbits", 0},
    {portids::IDC_STOP_BITS_1, ControlKind::RadioButton, 89, 81, 58, 10, "1", nullptr, DCS_GROUP},
    {1015, ControlKind::RadioButton, 89, 92, 58, 10, "1.5", nullptr, 0},
    {1016, ControlKind::RadioButton, 89, 103, 58, 10, "2", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 157, 7, 70, 58, "Parity", "Parität", 0},
    {portids::IDC_PARITY_NONE, ControlKind::RadioButton, 164, 18, 58, 10, "None", "Keine", DCS_GROUP},
    {1019, ControlKind::RadioButton, 164, 29, 58, 10, "Even", "Gerade", 0},
    {1020, ControlKind::RadioButton, 164, 40, 58, 10, "Odd", "Ungerade", 0},
    {1021, ControlKind::RadioButton, 164, 51, 58, 10, "Mark", "Mark", 0},
    {kNoControlId, ControlKind::GroupBox, 157, 70, 70, 47, "Protocol", "Protokoll", 0},
    {portids::IDC_PROTOCOL_XON, ControlKind::RadioButton, 164, 81, 58, 10, "Xon/Xoff", nullptr, DCS_GROUP},
    {1023, ControlKind::RadioButton, 164, 92, 58, 10, "Cts/Rts", nullptr, 0},
    {1024, ControlKind::RadioButton, 164, 103, 58, 10, "None", "Kein", 0},
}};

// The block followed by a dialog's own controls, as one template table.
template <size_t N>
constexpr std::array<platform::DialogControl, kGroups.size() + N> WithGroups(
    const std::array<platform::DialogControl, N>& own) {
    // The braces give each row a value at once, which a constexpr function needs before C++20; the
    // two loops then overwrite all of them.
    std::array<platform::DialogControl, kGroups.size() + N> all{};
    for (size_t i = 0; i < kGroups.size(); ++i) all[i] = kGroups[i];
    // The dialog's rows follow the shared ones: with N = 4 the table has 34 rows and own[0] lands
    // at index 30. The table is returned by value, so the caller has to keep it in an object that
    // lives as long as the template pointing to it.
    for (size_t i = 0; i < N; ++i) all[kGroups.size() + i] = own[i];
    return all;
}

}  // namespace serialline

namespace serialline {

// The five groups' radio indexes in and out of a dialog.
inline void Exchange(platform::DataExchange& dx, int& baud, int& parity, int& protocol, int& stopBits, int& dataBits) {
    // The same five calls serve both directions; dx decides which way the values go. All
    // parameters are int references in an order that differs from the layout on the screen (parity
    // and protocol come before stop bits and data bits), so the compiler does not notice two
    // swapped arguments.
    dx.Radio(portids::IDC_BAUD_110, baud);
    dx.Radio(portids::IDC_PARITY_NONE, parity);
    dx.Radio(portids::IDC_PROTOCOL_XON, protocol);
    dx.Radio(portids::IDC_STOP_BITS_1, stopBits);
    dx.Radio(portids::IDC_DATA_BITS_5, dataBits);
}

}  // namespace serialline
