// Ids of the loopback bit error rate item's strings, dialogs and controls.
#pragma once

#include "items/br/DirtyTransmitter/DirtyTransmitterDialogs.h"
#include "platform/wintypes.h"

namespace biterrorcheck {

// String ids have to differ from one another but follow no order of meaning: 2-DH3 is 53 while
// 2-DH1 is 67. The report therefore picks packet and hopping texts through a table of ids, not by
// adding to a first id.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_OPTION_MISSING = 4;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER_SINGLE = 24;          // hopping, packet, length, TX, RX
constexpr UINT IDS_HOPPING_EUROPE = 26;
constexpr UINT IDS_HOPPING_FRANCE = 28;
constexpr UINT IDS_HOPPING_SINGLE = 31;
constexpr UINT IDS_DH1 = 32;
constexpr UINT IDS_DH3 = 33;
constexpr UINT IDS_DH5 = 34;
constexpr UINT IDS_HEADER_LEVEL = 35;           // TX level, packets, pattern, whitening
constexpr UINT IDS_ON = 36;
constexpr UINT IDS_OFF = 37;
constexpr UINT IDS_PACKETS = 42;
// The report adds the mode to this id, so the four values must stay consecutive. There is no room
// for a fifth: 43 + 4 = 47 is already the basic table's header.
constexpr UINT IDS_MODE_OFF = 43;               // 43..46 by dirty-transmitter mode
constexpr UINT IDS_DT_BASIC_TABLE_HEADER = 47;
constexpr UINT IDS_SCAN_CHANNELS = 48;
constexpr UINT IDS_DT_BASIC_TABLE_SET = 49;
constexpr UINT IDS_DT_BASIC_SINGLE_VALUES = 51;
constexpr UINT IDS_DT_BASIC_SINGLE_HEADER = 52;
constexpr UINT IDS_2DH3 = 53;
constexpr UINT IDS_2DH5 = 54;
constexpr UINT IDS_3DH1 = 55;
constexpr UINT IDS_BER = 56;
constexpr UINT IDS_PER = 57;
constexpr UINT IDS_HEADER_HOPPING = 59;         // hopping, packet, length
constexpr UINT IDS_HEADER_SCAN = 61;            // hopping, packet, length, TX
constexpr UINT IDS_DT_FIRST_LINE = 62;
constexpr UINT IDS_SPRS = 63;
constexpr UINT IDS_DPRS = 64;
constexpr UINT IDS_3DH3 = 65;
constexpr UINT IDS_3DH5 = 66;
constexpr UINT IDS_2DH1 = 67;
constexpr UINT IDS_DT_EDR_TABLE_SET = 68;
constexpr UINT IDS_DT_EDR_SINGLE_VALUES = 69;
constexpr UINT IDS_DT_EDR_TABLE_HEADER = 70;
constexpr UINT IDS_DT_EDR_SINGLE_HEADER = 71;
constexpr UINT IDS_BER_CHANNEL = 72;
constexpr UINT IDS_PER_CHANNEL = 73;
constexpr UINT IDS_DT_DRIFT = 74;
constexpr UINT IDS_BER_MAXIMUM = 76;
constexpr UINT IDS_PER_MAXIMUM = 77;
constexpr UINT IDS_BER_AT_CHANNEL = 92;
constexpr UINT IDS_BER_MINIMUM = 93;
constexpr UINT IDS_PER_MINIMUM = 94;
constexpr UINT IDS_PER_AT_CHANNEL = 95;
// The refusal of channels the result arrays do not hold.
constexpr UINT IDS_CHANNEL_RANGE = 100;

// Dialog ids are counted apart from control ids, so 3001 can name both the basic rate table editor
// and the PER limit edit.
constexpr UINT IDD_CONFIGURATION = 9000;
constexpr UINT IDD_BASIC_TABLE = 3001;
constexpr UINT IDD_BASIC_SINGLE = 3002;
constexpr UINT IDD_EDR_TABLE = 3003;
constexpr UINT IDD_EDR_SINGLE = 9001;

// Configuration dialog.
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_HOPPING = 7002;
constexpr int IDC_PACKET_TYPE = 7003;
constexpr int IDC_PATTERN = 7013;
constexpr int IDC_LENGTH = 7006;
constexpr int IDC_LOOPBACK_DELAY = 3003;
constexpr int IDC_WHITENING = 3005;
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_TX_FREQUENCY = 7007;
constexpr int IDC_RX_FREQUENCY = 7008;
constexpr int IDC_SCAN = 9007;
constexpr int IDC_START_LABEL = 3006;
constexpr int IDC_START_CHANNEL = 7009;
constexpr int IDC_STOP_LABEL = 3007;
constexpr int IDC_STOP_CHANNEL = 7010;
constexpr int IDC_DETAILED_VALUES = 1004;
constexpr int IDC_BER = 9005;
constexpr int IDC_PER = 9006;
constexpr int IDC_BER_LIMIT = 3000;
constexpr int IDC_PER_LIMIT = 3001;
constexpr int IDC_PACKETS = 3002;
constexpr int IDC_NUMBER_OF_BIT = 3004;
constexpr int IDC_DIRTY_TX = 7004;
// The button ids in this dialog must also keep clear of IDOK and IDCANCEL, which are 1 and 2.
constexpr int IDC_EDIT_TABLE = 3;
constexpr int IDC_EDIT_SINGLE = 5;
constexpr int IDC_DESCRIPTION = 9019;

// Dirty-transmitter dialogs.
constexpr int IDC_DT_PICTURE = 7005;
// The editors share these ids, which is possible because each one is a dialog of its own; an id
// has to be unique only within its dialog.
constexpr int IDC_DT_DRIFT = 10000;
constexpr int IDC_DT_SYMBOL_ERROR = 7014;
constexpr int IDC_DT_MODULATION_INDEX = 10004;
constexpr int IDC_DT_FREQUENCY_OFFSET = 10005;
// The user tables' edits of sets 1..10 (1..3 in the EDR table).
constexpr int IDC_DT_SET_FREQUENCY_OFFSET[10] = {10024, 10007, 10009, 10011, 10013, 10015, 10017, 10019, 10021, 10023};
// Set 1 lies outside the run of the others, so ids have to be read from the arrays and not
// computed. Sets 2 to 10 take the even numbers 10006 to 10022 here and the odd ones 10007 to 10023
// for the frequency offset: set 2 has 10006 and 10007.
constexpr int IDC_DT_SET_MODULATION_INDEX[10] = {10025, 10006, 10008, 10010, 10012, 10014, 10016, 10018, 10020, 10022};
// Sets 2 to 10 run from 7015 to 7023, directly after 7014, the symbol error edit of the single
// value editors.
constexpr int IDC_DT_SET_SYMBOL_ERROR[10] = {10026, 7015, 7016, 7017, 7018, 7019, 7020, 7021, 7022, 7023};

// The four editors by their templates and controls.
constexpr dirtytx::EditorIds kEditorIds = {
    {IDD_BASIC_SINGLE, IDC_DT_DRIFT, IDC_DT_SYMBOL_ERROR, IDC_DT_MODULATION_INDEX, IDC_DT_FREQUENCY_OFFSET},
    {IDD_BASIC_TABLE, IDC_DT_DRIFT, dirtytx::kBasicRateSets, IDC_DT_SET_FREQUENCY_OFFSET, IDC_DT_SET_MODULATION_INDEX,
     IDC_DT_SET_SYMBOL_ERROR},
    {IDD_EDR_SINGLE, IDC_DT_DRIFT, IDC_DT_SYMBOL_ERROR, 0, IDC_DT_FREQUENCY_OFFSET},
    {IDD_EDR_TABLE, IDC_DT_DRIFT, dirtytx::kEdrSets, IDC_DT_SET_FREQUENCY_OFFSET, nullptr, IDC_DT_SET_SYMBOL_ERROR},
};

}  // namespace biterrorcheck
