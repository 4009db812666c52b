// The report's drawing context: what the report view sets up before every
// drawing, printing or export pass, and what the report routines of the link
// object and the items' own report code draw with.
#pragma once

#include "platform/mfc.h"

class CDC;
class CFont;

struct ReportDrawContext {
    CDC* m_pDC = nullptr;            // device context of the pass; null until the view sets one
    CFont* m_apFont[8] = {};         // report fonts: 0 chart labels, 2 headings and names, 4 results, 5 captions
    int m_nFontHeight = 0;           // base text height in logical units (negative, as for font creation)
    double m_dPictureScale = 0.0;    // pass/fail picture pixels per logical unit
    int m_nPageWidth = 0;            // 7.5 inches in device pixels
    int m_nReportWidth = 0;          // report width in logical units (page width scaled by the zoom)
    int m_nPageHeight = 0;           // 11 inches in device pixels
    int m_nViewWidth = 0;            // client area, or printable area when printing
    int m_nViewHeight = 0;
    int m_nLogPixelsX = 0;           // pixels per logical inch of the pass's device
    int m_nLogPixelsY = 0;
    int m_nLineHeight = 0;           // one report line in logical units
    int m_nRuleOffset = 0;           // distance above a line's text at which rules are drawn
    int m_nCaptionX = 0;             // x of the left caption of a line
    int m_nTextX = 0;                // x of a header entry's text
    int m_anColumnX[5] = {};         // lower limit, upper limit, value, verdict, right edge
    int m_nLine = 0;                 // the line the next report call draws
    int m_nLinesPerPage = 0;
    int m_nPageCount = 0;
    int m_nFirstSection = 0;         // range of report sections drawn in this pass
    int m_nLastSection = 0;
    BYTE m_bExportPass = 0;          // 1: report calls go to the active exporter, not the device context
    CWordArray m_awSectionLines;     // lines of each report section
    CWordArray m_awSectionPad;       // lines inserted before each section to start a new page
    CDWordArray m_adwSectionStart;   // first line of each section
    CWordArray m_awEntrySections;    // report sections of each sequence entry
    CString m_strPassPicture;        // pass indicator picture file
    CString m_strFailPicture;        // fail indicator picture file
};
