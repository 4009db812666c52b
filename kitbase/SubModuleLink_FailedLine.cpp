// The failed line that says why an item failed where its own lines cannot
// (a refusal, a reply lost, a verdict without a value). Its reason is a
// sentence, often longer than the caption column: on the screen and on paper
// it runs across the limit columns, which such a line has no use for, up to
// the value column, and goes on in further lines under its start where it
// is longer still. The verdict stands in the first line. An export gets the
// caption and the whole reason on one line, as any result line. The reason
// of a row the item shows failed itself takes the same rows without a
// verdict: the failure is that row's.
//
// The line index advances by the rows drawn. The view's layout pass (an
// export pass with no exporter, on the device it draws with) counts the
// same rows, so the sections below stand where the layout put them.
#include <algorithm>
#include <string>
#include <vector>

#include "kitbase/PassFailPictures.h"
#include "kitbase/ReportOutput.h"
#include "kitbase/StringIds.h"
#include "kitbase/SubModuleLink.h"

using namespace kitbase;

namespace {

// Where the reason stands: its first row beside the caption, the rows after
// it from `restX`, every row up to `right`.
struct ReasonPlace {
    int firstX;
    int restX;
    int right;
};

ReasonPlace PlaceReason(CDC& dc, const ReportDrawContext& d, const char* caption) {
    CFont* old = dc.SelectObject(d.m_apFont[4]);
    const int captionWidth = dc.GetTextExtent(CString(caption) + ' ').cx;
    dc.SelectObject(d.m_apFont[2]);
    // A blank's room before the value column's rule.
    const int right = d.m_anColumnX[2] - dc.GetTextExtent(CString(" ")).cx;
    dc.SelectObject(old);
    const int firstX = d.m_nCaptionX + captionWidth;
    // Under the reason's start while that leaves it half the row; a long
    // caption sends the rows after the first back to the caption's start.
    const int restX = right - firstX >= (right - d.m_nCaptionX) / 2 ? firstX : d.m_nCaptionX;
    return {firstX, restX, right};
}

// The reason in rows that fit their room, in the reason's font: broken at
// blanks, a word longer than a whole row at any character. The first row
// may stay empty when even the reason's first word does not fit beside the
// caption.
std::vector<std::string> ReasonRows(CDC& dc, const ReportDrawContext& d, const std::string& reason,
                                    const ReasonPlace& place) {
    CFont* old = dc.SelectObject(d.m_apFont[2]);
    auto width = [&](const std::string& text) {
        return dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
    };
    std::vector<std::string> rows(1);
    auto room = [&] { return place.right - (rows.size() == 1 ? place.firstX : place.restX); };
    size_t at = 0;
    while (at < reason.size()) {
        const size_t blank = reason.find(' ', at);
        const size_t end = blank == std::string::npos ? reason.size() : blank;
        const std::string word = reason.substr(at, end - at);
        std::string& row = rows.back();
        const std::string joined = row.empty() ? word : row + ' ' + word;
        if (width(joined) <= room()) {
            row = joined;
            at = end + (blank == std::string::npos ? 0 : 1);
        } else if (!row.empty() || (rows.size() == 1 && place.firstX != place.restX)) {
            rows.emplace_back();
        } else {
            // A word wider than a whole row: as many of its characters as fit,
            // at least one, so the rows always end.
            size_t fit = 1;
            while (fit < word.size() && width(word.substr(0, fit + 1)) <= room()) ++fit;
            // Never inside a character of more than one byte.
            while (fit < word.size() && (static_cast<unsigned char>(word[fit]) & 0xC0) == 0x80) ++fit;
            row = word.substr(0, fit);
            at += fit;
            rows.emplace_back();
        }
    }
    if (rows.size() > 1 && rows.back().empty()) rows.pop_back();
    dc.SelectObject(old);
    return rows;
}

// No verdict: the value and verdict cells of a reason line stay empty.
constexpr BYTE kNoVerdict = 2;

// The rows of a failed line, or of a reason without a verdict of its own.
void ShowReasonRows(SubModuleLink& link, const char* caption, const char* reason, bool failed) {
    if (link.m_dwReportOptions & RPT_ONLY_SUMMARY) return;
    ReportDrawContext& d = link.m_Draw;
    ExportData* exporter = ActiveExporter(link);
    const bool layoutPass = d.m_bExportPass && !exporter && d.m_pDC;
    if ((d.m_bExportPass && !layoutPass) || !d.m_pDC) {
        link.ShowTestName(caption, reason, nullptr);
        if (failed) {
            link.ShowResult(false, false, false, "", BYTE{0}, BYTE{1});
            return;
        }
        // Shown under "only failed" too: it belongs to a failed row.
        if (d.m_bExportPass && exporter)
            exporter->ShowResult(static_cast<uint32_t>(d.m_nLine), false, false, false, "", kNoVerdict, BYTE{1});
        ++d.m_nLine;
        return;
    }
    CDC& dc = *d.m_pDC;
    const ReasonPlace place = PlaceReason(dc, d, TextOrEmpty(caption));
    const std::vector<std::string> rows = ReasonRows(dc, d, TextOrEmpty(reason), place);
    const int count = static_cast<int>(rows.size());
    if (layoutPass) {
        d.m_nLine += count;
        return;
    }

    const int y = d.m_nLine * d.m_nLineHeight;
    CFont* oldFont = dc.SelectObject(d.m_apFont[4]);
    dc.TextOut(d.m_nCaptionX, y, CString(TextOrEmpty(caption)));
    dc.SelectObject(d.m_apFont[2]);
    for (int i = 0; i < count; ++i)
        if (!rows[i].empty())
            dc.TextOut(i == 0 ? place.firstX : place.restX, y + i * d.m_nLineHeight, CString(rows[i].c_str()));

    // The verdict in the first row, as every failed line shows it.
    if (failed) {
        dc.SelectObject(d.m_apFont[4]);
        const COLORREF oldColour = dc.SetTextColor(kDarkRed);
        if (auto picture = IndicatorPicture(Indication::Fail, d.m_strFailPicture)) DrawPicture(dc, d, *picture, y);
        DrawCentred(dc, d.m_anColumnX[2], d.m_anColumnX[3], y, AppText(IDS_FAILED, kCellTextSize));
        dc.SetTextColor(oldColour);
    }
    dc.SelectObject(oldFont);
    d.m_nLine += count;

    // The rules of the value and verdict columns and of the right edge go
    // down all the rows; the limit columns' rules would cross the reason.
    const int top = y - d.m_nRuleOffset;
    const int bottom = d.m_nLine * d.m_nLineHeight - d.m_nRuleOffset;
    for (int x : {d.m_anColumnX[2], d.m_anColumnX[3], d.m_anColumnX[4]}) {
        dc.MoveTo(x, top);
        dc.LineTo(x, bottom);
    }
}

}  // namespace

void SubModuleLink::ShowFailedLine(const char* caption, const char* reason) {
    ShowReasonRows(*this, caption, reason, true);
}

void SubModuleLink::ShowFailureReason(const char* caption, const char* reason) {
    ShowReasonRows(*this, caption, reason, false);
}
