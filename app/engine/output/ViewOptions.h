// The view options of the "Window" menu: report option bits of the link
// object that switch the report view between its presentation modes, and the
// report's step filter.
#pragma once

#include "platform/mfc.h"

class SubModuleLink;
struct AppSettings;

// The presentation modes (RPT_ONLY_FAILED … RPT_NO_LIMITS): at most one is set.
constexpr DWORD kViewModeBits = 0x3F;

// The options after choosing the command of bit: a presentation mode is
// switched on (the others off) or off again; the spacing and header-page
// bits are flipped on their own.
DWORD ToggleViewOption(DWORD options, DWORD bit);

// Whether the command of bit can be chosen: the presentation modes while the
// configuration is not password protected, the others always.
bool ViewOptionEnabled(DWORD bit, const AppSettings& settings);

// After the filter dialog's OK: the filter text (cut to 39 characters) and
// the two bits that always show the initialisation and the end item.
void ApplyViewFilter(SubModuleLink& link, const CString& filter, int showBasicInit, int showTestEnd);

// "Filter", with ": " and the filter text when there is one.
CString ViewFilterMenuText(const SubModuleLink& link);
