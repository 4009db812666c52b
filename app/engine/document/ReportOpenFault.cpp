/*
 * Finds out why a path does not open for reading and words the message for it. FaultOf rules out a
 * folder, tries the file and sorts the system's error number into a kind; Message picks the text
 * by that kind.
 */
#include "app/engine/document/ReportOpenFault.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "app/engine/document/ReportStrings.h"
#include "platform/paths.h"
#include "platform/strtable.h"
#include "platform/wholefile.h"

namespace reportfile {

OpenFault FaultOf(const char* path) {
    const std::string native = platform::ResolvePath(path ? path : "");
    // A folder opens for reading as a file does, and its reading fails.
    if (platform::IsFolder(native)) return {OpenFault::Kind::Folder};
    // A file kept in memory that is not there sets no error number.
    errno = 0;
    if (platform::CanOpenForReading(native)) return {};
    // Copied at once, before a later library call can change it.
    const int error = errno;
    // Zero after a failed open is the in-memory case; ENOTDIR means that a part of the path before
    // the last is no folder.
    if (error == 0 || error == ENOENT || error == ENOTDIR) return {OpenFault::Kind::NotThere, error};
    if (error == EACCES || error == EPERM) return {OpenFault::Kind::NoAccess, error};
    return {OpenFault::Kind::Other, error};
}

CString Message(const char* path, const OpenFault& fault) {
    CString text;
    const auto said = [&](UINT id, const std::string& why) {
        // Both arguments go to every text; the folder message names only the path, so its reason
        // is passed empty.
        text.Format(platform::AppString(id).c_str(), path, why.c_str());
    };
    switch (fault.kind) {
        case OpenFault::Kind::None: break;
        case OpenFault::Kind::Folder: said(docstr::IDS_REPORT_IS_FOLDER, ""); break;
        case OpenFault::Kind::NotThere:
            said(docstr::IDS_REPORT_NOT_OPENED, platform::AppString(docstr::IDS_REPORT_NOT_THERE).str());
            break;
        case OpenFault::Kind::NoAccess:
            said(docstr::IDS_REPORT_NOT_OPENED, platform::AppString(docstr::IDS_REPORT_NO_ACCESS).str());
            break;
        case OpenFault::Kind::Other: said(docstr::IDS_REPORT_NOT_OPENED, std::strerror(fault.error)); break;
    }
    return text;
}

}  // namespace reportfile
