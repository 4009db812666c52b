// Result lines of the report. A line is opened by a caption (ShowTestName,
// which leaves the line index where it is) and completed by one ShowResult or
// ShowInvalid, which fills the four cells (lower limit, upper limit, value,
// verdict picture) and advances the index. The index advances alike in every
// pass, so the view can count lines and an exporter can join the caption and
// the cells that carry the same index:
//
//   full ShowResult, shown            +1 (export pass: +1 with or without target)
//   hidden by RPT_ONLY_FAILED          0 (the caption drawn already is blanked)
//   under RPT_ONLY_SUMMARY             0
//   ShowInvalid                       +1 (0 under RPT_ONLY_SUMMARY or RPT_ONLY_FAILED)
//   ShowSingleLine                     0
//
// A drawing pass without a device context draws nothing and counts as above.
#include <cstdio>
#include <cstring>
#include <limits>

#include "kitbase/PassFailPictures.h"
#include "kitbase/Refusal.h"
#include "kitbase/ReplyValue.h"
#include "kitbase/ReportOutput.h"
#include "kitbase/StringIds.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/UnusableReply.h"
#include "platform/numbers.h"

using namespace kitbase;

namespace {

// One limit cell: a text, or the grey box of a side without a limit.
struct LimitCell {
    bool noLimit = false;
    char text[kCellTextSize] = {};
};

LimitCell NoLimit() {
    LimitCell cell;
    cell.noLimit = true;
    return cell;
}

// The cell texts: "%3i %s", "%1.2f %s", "%1.*f %s" and "%s %s" of the value
// and the unit, cut to the cell's buffer.
void FormatInt(char (&out)[kCellTextSize], int value, const char* unit) {
    platform::FormatC(out, sizeof out, "%3i %s", value, TextOrEmpty(unit));
}
void FormatDouble(char (&out)[kCellTextSize], double value, const char* unit) {
    platform::FormatC(out, sizeof out, "%1.2f %s", value, TextOrEmpty(unit));
}
void FormatDecimals(char (&out)[kCellTextSize], double value, const char* unit, int decimals) {
    platform::FormatC(out, sizeof out, "%1.*f %s", decimals, value, TextOrEmpty(unit));
}
void FormatText(char (&out)[kCellTextSize], const char* text, const char* unit) {
    platform::FormatC(out, sizeof out, "%s %s", TextOrEmpty(text), TextOrEmpty(unit));
}

LimitCell Limit(int value, const char* unit) {
    LimitCell cell;
    FormatInt(cell.text, value, unit);
    return cell;
}
LimitCell Limit(double value, const char* unit) {
    LimitCell cell;
    FormatDouble(cell.text, value, unit);
    return cell;
}

// Steps every full ShowResult takes before it draws: the options that hide
// the line, the export pass and a pass without a device context. True when
// the line is to be drawn.
template <typename ExportCall>
bool OpenResultLine(SubModuleLink& link, BYTE verdict, ExportCall exportCall) {
    ReportDrawContext& d = link.m_Draw;
    if (link.m_dwReportOptions & RPT_ONLY_SUMMARY) return false;
    if (verdict != 0 && (link.m_dwReportOptions & RPT_ONLY_FAILED)) {
        // Hidden: the next line takes this place, so the caption the item
        // has drawn here already is painted over in the background colour.
        if (d.m_bExportPass || !d.m_pDC) return false;
        CDC& dc = *d.m_pDC;
        int y = d.m_nLine * d.m_nLineHeight;
        COLORREF background = dc.GetBkColor();
        CPen pen(PS_SOLID, ThinPenWidth(d), background);
        CBrush brush(background);
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Rectangle(d.m_nCaptionX, y, d.m_anColumnX[0], y - d.m_nFontHeight + 2);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        return false;
    }
    if (d.m_bExportPass) {
        if (ExportData* exporter = ActiveExporter(link)) exportCall(*exporter, static_cast<uint32_t>(d.m_nLine));
        ++d.m_nLine;
        return false;
    }
    if (!d.m_pDC) {
        ++d.m_nLine;
        return false;
    }
    return true;
}

bool LimitsShown(const SubModuleLink& link) {
    return !(link.m_dwReportOptions & (RPT_ONLY_PF | RPT_NO_LIMITS));
}

void DrawLimit(CDC& dc, const ReportDrawContext& d, const LimitCell& cell, int left, int right, int y) {
    if (!cell.noLimit) {
        DrawCentred(dc, left, right, y, cell.text);
        return;
    }
    CBrush grey(kLightGrey);
    CBrush* oldBrush = dc.SelectObject(&grey);
    dc.Rectangle(left + 3, y, right - 2, y - d.m_nFontHeight);
    dc.SelectObject(oldBrush);
}

// Draws the cells of the current line, advances the index and draws the
// line's column rules.
void DrawCells(SubModuleLink& link, const LimitCell& lower, const LimitCell& upper, const char* value,
               COLORREF colour, const CBitmap* picture) {
    ReportDrawContext& d = link.m_Draw;
    CDC& dc = *d.m_pDC;
    const int* col = d.m_anColumnX;
    int y = d.m_nLine * d.m_nLineHeight;
    bool limits = LimitsShown(link);

    CFont* oldFont = dc.SelectObject(d.m_apFont[4]);
    if (limits) {
        DrawLimit(dc, d, lower, col[0], col[1], y);
        DrawLimit(dc, d, upper, col[1], col[2], y);
    }
    COLORREF oldColour = dc.SetTextColor(colour);
    if (picture) DrawPicture(dc, d, *picture, y);
    DrawCentred(dc, col[2], col[3], y, value);
    dc.SetTextColor(oldColour);
    dc.SelectObject(oldFont);
    ++d.m_nLine;

    int top = y - d.m_nRuleOffset;
    int bottom = d.m_nLine * d.m_nLineHeight - d.m_nRuleOffset;
    auto rule = [&](int x) {
        dc.MoveTo(x, top);
        dc.LineTo(x, bottom);
    };
    rule(col[0]);
    if (limits) {
        rule(col[1]);
        rule(col[2]);
        rule(col[3]);
    }
    rule(col[4]);
}

// How the value cell of a line reads when the verdict decides it.
struct ValueLook {
    COLORREF noVerdictColour = kGrey;
    bool statusOnly = false;  // the value is never shown, only the verdict's status text
};

// The value cell by execution state and verdict, then the whole line.
void DrawResult(SubModuleLink& link, const LimitCell& lower, const LimitCell& upper, const char* value,
                BYTE verdict, BYTE state, ValueLook look = {}) {
    const ReportDrawContext& d = link.m_Draw;
    bool statusOnly = look.statusOnly || (link.m_dwReportOptions & RPT_ONLY_PF);
    CString text;
    COLORREF colour;
    std::shared_ptr<const CBitmap> picture;
    if (state == 0) {
        text = AppText(IDS_NOT_PERFORMED, kCellTextSize);
        colour = kNavy;
    } else if (state == 0xFF) {
        text = AppText(IDS_NAN, kCellTextSize);
        colour = kNavy;
    } else if (verdict == 1) {
        text = statusOnly ? AppText(IDS_PASSED, kCellTextSize) : CString(value);
        colour = kGreen;
        picture = IndicatorPicture(Indication::Pass, d.m_strPassPicture);
    } else if (verdict == 0) {
        text = statusOnly ? AppText(IDS_FAILED, kCellTextSize) : CString(value);
        colour = kDarkRed;
        picture = IndicatorPicture(Indication::Fail, d.m_strFailPicture);
    } else {
        text = statusOnly ? CString() : CString(value);
        colour = look.noVerdictColour;
    }
    DrawCells(link, lower, upper, text, colour, picture.get());
}

// A side of a typed result: a bool is no limit, a number its cell.
LimitCell LimitOf(bool, const char*) { return NoLimit(); }
LimitCell LimitOf(int value, const char* unit) { return Limit(value, unit); }
LimitCell LimitOf(double value, const char* unit) { return Limit(value, unit); }

void FormatValue(char (&out)[kCellTextSize], int value, const char* unit) { FormatInt(out, value, unit); }
void FormatValue(char (&out)[kCellTextSize], double value, const char* unit) { FormatDouble(out, value, unit); }

// The full forms with a measured number and numeric or absent limits: the
// exporter gets the values as given, the screen their cells.
template <typename Lower, typename Upper, typename Value>
void ShowTypedResult(SubModuleLink& link, Lower lower, Upper upper, Value value, const char* unit, BYTE verdict,
                     BYTE state) {
    if (!OpenResultLine(link, verdict, [&](ExportData& e, uint32_t line) {
            e.ShowResult(line, lower, upper, value, unit, verdict, state);
        }))
        return;
    char text[kCellTextSize];
    FormatValue(text, value, unit);
    DrawResult(link, LimitOf(lower, unit), LimitOf(upper, unit), text, verdict, state);
}

}  // namespace

// ---- the twelve full forms ----

void SubModuleLink::ShowResult(const char* text, BYTE verdict, BYTE state) {
    if (!OpenResultLine(*this, verdict,
                        [&](ExportData& e, uint32_t line) { e.ShowResult(line, text, verdict, state); }))
        return;
    char value[kCellTextSize];
    std::snprintf(value, sizeof value, "%s", TextOrEmpty(text));
    DrawResult(*this, NoLimit(), NoLimit(), value, verdict, state);
}

void SubModuleLink::ShowResult(const char* lower, const char* upper, double value, const char* unit, BYTE verdict,
                               BYTE state) {
    if (!OpenResultLine(*this, verdict, [&](ExportData& e, uint32_t line) {
            e.ShowResult(line, lower, upper, value, unit, verdict, state);
        }))
        return;
    LimitCell lo, hi;
    FormatText(lo.text, lower, unit);
    FormatText(hi.text, upper, unit);
    char text[kCellTextSize];
    FormatDouble(text, value, unit);
    DrawResult(*this, lo, hi, text, verdict, state, ValueLook{kNavy, false});
}

void SubModuleLink::ShowResult(bool lower, bool upper, bool value, const char* unit, BYTE verdict, BYTE state) {
    if (!OpenResultLine(*this, verdict, [&](ExportData& e, uint32_t line) {
            e.ShowResult(line, lower, upper, value, unit, verdict, state);
        }))
        return;
    DrawResult(*this, NoLimit(), NoLimit(), "", verdict, state, ValueLook{kGrey, true});
}

void SubModuleLink::ShowResult(bool lower, bool upper, int value, const char* unit, BYTE verdict,
                               BYTE state) {
    ShowTypedResult(*this, lower, upper, value, unit, verdict, state);
}

void SubModuleLink::ShowResult(bool lower, bool upper, double value, const char* unit, BYTE verdict,
                               BYTE state) {
    ShowTypedResult(*this, lower, upper, value, unit, verdict, state);
}

void SubModuleLink::ShowResult(int lower, bool upper, int value, const char* unit, BYTE verdict,
                               BYTE state) {
    ShowTypedResult(*this, lower, upper, value, unit, verdict, state);
}

void SubModuleLink::ShowResult(double lower, bool upper, double value, const char* unit, BYTE verdict,
                               BYTE state) {
    ShowTypedResult(*this, lower, upper, value, unit, verdict, state);
}

void SubModuleLink::ShowResult(bool lower, int upper, int value, const char* unit, BYTE verdict,
                               BYTE state) {
    ShowTypedResult(*this, lower, upper, value, unit, verdict, state);
}

void SubModuleLink::ShowResult(bool lower, double upper, double value, const char* unit, BYTE verdict,
                               BYTE state) {
    ShowTypedResult(*this, lower, upper, value, unit, verdict, state);
}

void SubModuleLink::ShowResult(int lower, int upper, int value, const char* unit, BYTE verdict,
                               BYTE state) {
    ShowTypedResult(*this, lower, upper, value, unit, verdict, state);
}

void SubModuleLink::ShowResult(double lower, double upper, double value, const char* unit, BYTE verdict,
                               BYTE state) {
    ShowTypedResult(*this, lower, upper, value, unit, verdict, state);
}

// The exporter gets the unrounded values; the decimals only shape the cells.
void SubModuleLink::ShowResult(double lower, double upper, double value, const char* unit, BYTE verdict, BYTE state,
                               int decimals) {
    if (!OpenResultLine(*this, verdict, [&](ExportData& e, uint32_t line) {
            e.ShowResult(line, lower, upper, value, unit, verdict, state);
        }))
        return;
    LimitCell lo, hi;
    FormatDecimals(lo.text, lower, unit, decimals);
    FormatDecimals(hi.text, upper, unit, decimals);
    char text[kCellTextSize];
    FormatDecimals(text, value, unit, decimals);
    DrawResult(*this, lo, hi, text, verdict, state);
}

// ---- the eleven bool-verdict forms ----

static BYTE VerdictByte(bool verdict) { return verdict ? 1 : 0; }

void SubModuleLink::ShowResult(double lower, double upper, double value, const char* unit, bool verdict,
                               BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}
void SubModuleLink::ShowResult(double lower, double upper, double value, const char* unit, bool verdict, BYTE state,
                               int decimals) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state, decimals);
}
void SubModuleLink::ShowResult(int lower, int upper, int value, const char* unit, bool verdict, BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}
void SubModuleLink::ShowResult(bool lower, int upper, int value, const char* unit, bool verdict, BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}
void SubModuleLink::ShowResult(int lower, bool upper, int value, const char* unit, bool verdict, BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}
void SubModuleLink::ShowResult(bool lower, double upper, double value, const char* unit, bool verdict,
                               BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}
void SubModuleLink::ShowResult(double lower, bool upper, double value, const char* unit, bool verdict,
                               BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}
void SubModuleLink::ShowResult(bool lower, bool upper, int value, const char* unit, bool verdict, BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}
void SubModuleLink::ShowResult(bool lower, bool upper, double value, const char* unit, bool verdict, BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}
void SubModuleLink::ShowResult(bool lower, bool upper, bool value, const char* unit, bool verdict, BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}
void SubModuleLink::ShowResult(const char* lower, const char* upper, double value, const char* unit, bool verdict,
                               BYTE state) {
    ShowResult(lower, upper, value, unit, VerdictByte(verdict), state);
}

// ---- invalid lines and rules ----

// An invalid line is never shown when only failed tests are reported.
void SubModuleLink::ShowInvalid() {
    if (m_dwReportOptions & (RPT_ONLY_SUMMARY | RPT_ONLY_FAILED)) return;
    if (m_Draw.m_bExportPass) {
        if (ExportData* exporter = ActiveExporter(*this)) exporter->ShowInvalid(static_cast<uint32_t>(m_Draw.m_nLine));
        ++m_Draw.m_nLine;
        return;
    }
    if (!m_Draw.m_pDC) {
        ++m_Draw.m_nLine;
        return;
    }
    CString text = (m_dwReportOptions & RPT_ONLY_PF) ? CString() : AppText(IDS_INVALID, kCellTextSize);
    DrawCells(*this, NoLimit(), NoLimit(), text, kNavy, nullptr);
}

// A rule across the report, a rule offset above the current line's text.
void SubModuleLink::ShowSingleLine() {
    if (m_Draw.m_bExportPass || (m_dwReportOptions & RPT_ONLY_SUMMARY) || !m_Draw.m_pDC) return;
    int y = m_Draw.m_nLine * m_Draw.m_nLineHeight - m_Draw.m_nRuleOffset;
    m_Draw.m_pDC->MoveTo(m_Draw.m_nCaptionX, y);
    m_Draw.m_pDC->LineTo(m_Draw.m_anColumnX[4], y);
}

// ---- judging reply values ----

namespace {

// The one rule of reply values: "NAN" (the instrument's invalid answer) is
// invalid, a number is judged, and a reply that is neither cannot be used:
// the item refuses, and after a refusal in the step nothing counts.
template <typename Passes>
void Convert(SubModuleLink& link, const char* reply, double* value, BYTE* verdict, BYTE* state, Passes passes) {
    if (link.m_bRefused) return;
    const ReplyValue reading = ClassifyReplyPart(reply);
    if (reading.IsUnusable()) {
        if (reply) RefuseRun(link, UnusablePartText(link, reply));
        else RefuseUnusableReply(link);
        return;
    }
    if (reading.IsNan()) {
        *state = 0xFF;
        *verdict = 0;
        ++link.m_nInvalidCount;
        return;
    }
    *state = 1;
    *value = reading.number;
    if (passes(*value)) {
        *verdict = 1;
        ++link.m_nPassedCount;
    } else {
        *verdict = 0;
        ++link.m_nFailedCount;
    }
}

}  // namespace

void SubModuleLink::ConvertToResult(const char* reply, double lower, double upper, double* value, BYTE* verdict,
                                    BYTE* state) {
    Convert(*this, reply, value, verdict, state, [&](double v) { return lower <= v && v <= upper; });
}

void SubModuleLink::ConvertToResult(const char* reply, double lower, bool, double* value, BYTE* verdict,
                                    BYTE* state) {
    Convert(*this, reply, value, verdict, state, [&](double v) { return v >= lower; });
}

void SubModuleLink::ConvertToResult(const char* reply, bool, double upper, double* value, BYTE* verdict,
                                    BYTE* state) {
    Convert(*this, reply, value, verdict, state, [&](double v) { return v <= upper; });
}

void SubModuleLink::ConvertToResult(const char* reply, bool, bool, double* value, BYTE* verdict, BYTE* state) {
    Convert(*this, reply, value, verdict, state, [](double) { return true; });
}

// ---- pictures ----

std::unique_ptr<CBitmap> SubModuleLink::LoadPFPicture(CString path) { return DecodePng(path); }
