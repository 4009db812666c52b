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
    if (platform::WriteFileAtomic(path, content)) return true;
    ReportExportWriteError();
    return false;
}

void ReportExportWriteError() { platform::SendToMainWindow(WM_TV_EXPORT_WRITE_ERROR); }

}  // namespace kitbase
