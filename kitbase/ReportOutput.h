// What the report routines of the link object share: the export target
// test, the status texts and the small drawing steps of a report line.
#pragma once

#include <cstddef>

#include "kitbase/ExportData.h"
#include "kitbase/SubModuleLink.h"
#include "platform/dc.h"

namespace kitbase {

// Room for one cell or label text, terminator included: longer texts are cut.
constexpr size_t kCellTextSize = 128;
// Room for a caption loaded from a string table, terminator included.
constexpr size_t kCaptionSize = 256;

constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

// A text handed in, or an empty one for none.
inline const char* TextOrEmpty(const char* s) { return s ? s : ""; }

// Any of the five export targets is set.
bool ExportTargetSet(const SubModuleLink& link);
// The exporter to hand a line to in an export pass: null when no target is
// set, or when a target is set but no exporter is active.
ExportData* ActiveExporter(SubModuleLink& link);

// A text of the program's string table, cut to fit a buffer of the given size.
CString AppText(UINT id, size_t bufferSize);
// A text of a module's string table, cut to fit a caption buffer.
CString ModuleCaption(HINSTANCE module, int id);

// Draws text at y, centred between left and right.
void DrawCentred(CDC& dc, int left, int right, int y, const char* text);

// A verdict's picture at line top y, centred in the verdict column and
// scaled by the pass's picture scale.
void DrawPicture(CDC& dc, const ReportDrawContext& draw, const CBitmap& picture, int y);

// Thin pens of the report and the charts are this wide: one pixel on a
// 90 dpi screen, more on printers.
int ThinPenWidth(const ReportDrawContext& draw);

}  // namespace kitbase
