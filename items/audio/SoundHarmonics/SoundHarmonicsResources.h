// Ids of the audio THD item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace soundharmonics {

constexpr UINT IDS_DEFAULT_DESCRIPTION = 1;
constexpr UINT IDS_OPTION_MISSING = 3;
constexpr UINT IDS_TOO_FEW_VALUES = 4;
constexpr UINT IDS_NAME = 22;
constexpr UINT IDS_THD_PERCENT = 23;
constexpr UINT IDS_THD_DB = 24;
constexpr UINT IDS_GENERATOR_HEADER = 30;
constexpr UINT IDS_DC_COUPLED = 60;
constexpr UINT IDS_AC_COUPLED = 61;
constexpr UINT IDS_GRAPHIC_TITLE = 62;
constexpr UINT IDS_GRAPHIC_SUBTITLE = 63;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_VOLTAGE = 7008;
constexpr int IDC_FREQUENCY = 7011;
constexpr int IDC_LIMIT_DB = 7017;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_THD_PERCENT = 24000;
constexpr int IDC_THD_DB = 24001;
constexpr int IDC_HARMONIC_FIRST = 24002;   // d2; d3 to d9 follow
constexpr int IDC_GRAPHICS = 24010;
constexpr int IDC_LIMIT_PERCENT = 24011;
constexpr int IDC_OK = 25000;
constexpr int IDC_AC = 30000;
constexpr int IDC_DC = 30001;

// The check box of harmonic k (2 to 9).
constexpr int HarmonicBox(int k) { return IDC_HARMONIC_FIRST + k - 2; }

}  // namespace soundharmonics
