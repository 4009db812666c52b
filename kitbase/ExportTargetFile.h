// The file an exporter writes: chosen by the caller or by the operator,
// replaced as a whole, a failure reported to the main window.
#pragma once

#include <string>
#include <string_view>

#include "platform/cstring.h"
#include "platform/filedialog.h"

namespace kitbase {

// fileName when it is not empty, else the file the operator chooses in the
// dialog; false when the dialog is cancelled.
bool ChooseExportFile(const CString& fileName, const platform::FileDialogRequest& dialog, std::string& path);

// Replaces the file with content (a temporary file beside it, renamed over
// it when complete). A failure leaves an existing file as it was and is
// reported to the main window (ReportExportWriteError).
bool WriteExportFile(const std::string& path, std::string_view content);

// Tells the main window that the export to path was not written, and why
// (the system's words; empty when there are none): WM_TV_EXPORT_WRITE_ERROR
// with the two texts.
void ReportExportWriteError(const std::string& path, const std::string& reason);

}  // namespace kitbase
