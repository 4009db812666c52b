/*
 * Works on the option bits and the step filter that the link holds for the report view.
 * ToggleViewOption only computes a new value, which the caller has to store, while ApplyViewFilter
 * writes into the link directly.
 */
#include "app/engine/output/ViewOptions.h"

#include <cstring>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/output/OutputStrings.h"
#include "kitbase/SubModuleLink.h"
#include "platform/strtable.h"

DWORD ToggleViewOption(DWORD options, DWORD bit) {
    // The mask clears the other modes but spares this bit, so that the exclusive-or can also
    // switch it off. From 0x04, choosing 0x01 gives 0x01; choosing it again gives 0.
    if (bit & kViewModeBits) return (options & ~(kViewModeBits & ~bit)) ^ bit;
    return options ^ bit;
}

bool ViewOptionEnabled(DWORD bit, const AppSettings& settings) {
    return !(bit & kViewModeBits) || settings.m_bPasswordProtection == 0;
}

void ApplyViewFilter(SubModuleLink& link, const CString& filter, int showBasicInit, int showTestEnd) {
    // A reference to the array keeps its size, so sizeof below counts the field and not a pointer.
    char (&field)[sizeof link.m_szReportFilter] = link.m_szReportFilter;
    std::strncpy(field, filter, sizeof field - 1);
    // strncpy writes no terminator when the text fills the space it is given.
    field[sizeof field - 1] = '\0';
    link.m_dwReportOptions = showBasicInit ? (link.m_dwReportOptions | RPT_SHOW_BASIC_INIT)
                                           : (link.m_dwReportOptions & ~DWORD{RPT_SHOW_BASIC_INIT});
    link.m_dwReportOptions = showTestEnd ? (link.m_dwReportOptions | RPT_SHOW_TEST_END)
                                         : (link.m_dwReportOptions & ~DWORD{RPT_SHOW_TEST_END});
}

CString ViewFilterMenuText(const SubModuleLink& link) {
    CString text = platform::LoadString(platform::AppInstance(), outputstr::IDS_FILTER_MENU);
    // The length is bounded by the field, so a filter without a terminator is not read past its
    // end.
    const CString filter(link.m_szReportFilter, static_cast<int>(strnlen(link.m_szReportFilter,
                                                                          sizeof link.m_szReportFilter)));
    if (!filter.IsEmpty()) text += ": " + filter;
    return text.Left(79);
}
