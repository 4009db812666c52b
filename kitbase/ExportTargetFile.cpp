/*
 * Settles an exporter's target path, writes the content there and passes the reason of a failure
 * on to the main window.
 */
#include "kitbase/ExportTargetFile.h"

#include "platform/atomicfile.h"
#include "platform/messages.h"
#include "platform/runhost.h"

namespace kitbase {

bool ChooseExportFile(const CString& fileName, const platform::FileDialogRequest& dialog, std::string& path) {
    path = fileName.str();
    return !path.empty() || platform::AskFileName(dialog, path);
}

bool WriteExportFile(const std::string& path, std::string_view content) {
    std::string reason;
    if (platform::WriteFileAtomic(path, content, &reason)) return true;
    ReportExportWriteError(path, reason);
    return false;
}

void ReportExportWriteError(const std::string& path, const std::string& reason) {
    // The message carries pointers into the caller's strings, so a receiver that keeps the texts
    // must copy them.
    platform::SendToMainWindow(WM_TV_EXPORT_WRITE_ERROR, reinterpret_cast<WPARAM>(path.c_str()),
                               reinterpret_cast<LPARAM>(reason.c_str()));
}

}  // namespace kitbase
